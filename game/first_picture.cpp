#include "game/first_picture.h"

#include "game/picture_box.h"

#include <QTimer>
#include <memory>

void showWithFirstPicture(QWidget* window, PictureBox* box, int graceMs)
{
    if (box->preparedPath().isEmpty() || box->preparedReady()) {
        window->show();
        return;
    }
    // Whichever comes first shows the window; the other then finds it already shown once.
    auto shown = std::make_shared<bool>(false);
    const auto showOnce = [window, shown] {
        if (!*shown) {
            *shown = true;
            window->show();
        }
    };
    QObject::connect(box, &PictureBox::prepareFinished, window, showOnce, Qt::SingleShotConnection);
    QTimer::singleShot(graceMs, window, showOnce);
}
