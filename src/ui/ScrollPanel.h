#pragma once
// A scrolled panel inside a frame (or a window), for rows of controls that
// may be more than the frame has room for. Controls are placed on content()
// and keep their places there in twips; they still belong to the frame the
// panel stands in: Control::Container() looks through the panel, so the
// frame helpers, lookups by name and the script player treat them as the
// frame's own.

#include <QScrollArea>
#include <QString>

namespace quovix::ui {

class ScrollPanel : public QScrollArea {
public:
    ScrollPanel(QWidget* container, const QString& name);

    // Where the rows go.
    QWidget* content() const { return content_; }

    // The panel's place in its container and the height of what it scrolls, in twips.
    void Move(double left, double top, double width, double height);
    void setContentHeight(double twips);

private:
    QWidget* content_;
};

// True for a widget the panel is made of, which a control's Container() passes over.
bool isPanelLayer(const QWidget* widget);

}  // namespace quovix::ui
