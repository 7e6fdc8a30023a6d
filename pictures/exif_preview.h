#pragma once
// The small JPEG a phone or camera stores in a photo's EXIF block (IFD1), found in the
// bytes already read: a thumbnail can be decoded from its few thousand pixels instead of
// the photo's millions. Every offset in the block comes from the file, so each is checked;
// on any doubt there is no preview and the photo itself is decoded.

#include "pictures/jpeg_guard.h"

#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace rules {

// Previews larger than this on their long side are no phone's: decoding one would cost
// what the thumbnail was meant to save.
constexpr int kMaxPreviewSide = 1024;

// Where the preview lies in `jpeg` (within the first EXIF segment before the first scan),
// when the block names one that starts like a JPEG. Nothing else about it is checked here.
std::optional<ByteRange> findExifPreview(QByteArrayView jpeg);

// Whether a preview with `preview` facts may stand in for a photo stored at `photo` size in
// a thumbnail of long side `side`: a sound JPEG the guard accepts, at least `side` and at
// most kMaxPreviewSide on its long side (never enlarged), with the photo's proportions
// within 2 % (a letterboxed preview or one left from before a crop would show another
// picture).
bool previewServes(const JpegFacts& preview, QSize photo, int side);

} // namespace rules
