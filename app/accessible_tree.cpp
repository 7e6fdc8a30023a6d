#include "app/accessible_tree.h"

#include "about/u_oprogramie.h"
#include "game/picture_box.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace a11y {

namespace {

// The game board: only what a child can see is exposed. Twenty tiles exist whatever the
// word, and a screen reader listing the hidden ones ("Label4") would be noise.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* board)
        : QAccessibleWidget(board, QAccessible::Client)
    { }

    int childCount() const override { return static_cast<int>(shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> c = shown();
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c[index])
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shown() const
    {
        QList<QWidget*> result;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || w->isHidden() || isDecorative(w))
                continue;
            // An empty label (the word under the picture before a hint) says nothing.
            if (const auto* label = qobject_cast<const QLabel*>(w);
                label && label->text().isEmpty())
                continue;
            result.append(w);
        }
        return result;
    }
};

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* link)
        : QAccessibleWidget(link, QAccessible::Link)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (auto* about = qobject_cast<TFOprogramie*>(widget()->window()))
                about->Image1Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A tile is a button: Space or Return lays it on the band or takes it back, and the solved
// word in its place goes on to the next picture. A screen reader says the name of a focused
// button again when it changes (the tile's place on the band is in its name); the name of
// a focused label it does not.
class TileAccessible : public QAccessibleWidget {
public:
    explicit TileAccessible(QWidget* tile)
        : QAccessibleWidget(tile, QAccessible::Button)
    { }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        auto* game = qobject_cast<TFOperacje*>(widget()->window());
        auto* tile = static_cast<QLabel*>(widget());
        if (action != pressAction() || !game || !tile->isVisible() || !game->isEnabled())
            return;
        if (game->tiles().isAttached(tile))
            game->tileActivated(tile);
        else if (tile == game->form().Label1)
            game->form().BitBtnDalej->click();
    }
};

// Known by name: the factory is asked while the window is still being built, before its
// tile field exists, and the answer is kept for the tile's life.
bool isTileName(const QString& name)
{
    bool number = false;
    const int n = name.startsWith(QLatin1String("Label")) ? name.mid(5).toInt(&number) : 0;
    return number && n >= 1 && n <= 20;
}

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (qobject_cast<PictureBox*>(w))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    if (auto* game = qobject_cast<TFOperacje*>(w->parentWidget());
        game && game->centralWidget() == w)
        return new BoardAccessible(w);
    if (isAnnouncer(w))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (qobject_cast<TFOperacje*>(w->window()) && isTileName(w->objectName()))
        return new TileAccessible(w);
    if (auto* about = qobject_cast<TFOprogramie*>(w->window()); about && w == about->LWebLink)
        return new LinkAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibleTree()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace a11y
