// Base of the program's docks: 312 pixels wide, movable and floatable but not
// closable, with a vertically scrolling content area and a second layout,
// the title layout, for rows that stand apart from it. The dock the user is
// working in is marked in its title (">> title <<") and sends its help text
// to the info dock.
#pragma once

#include <QDockWidget>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    void SetHighlighted(bool highlighted);

    // The dock's translated help text in HTML.
    virtual void GetInfoText(QString& text) = 0;

protected:
    QString m_Title;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    // Rows that do not scroll with the content (the post-processing dock's
    // editing mode, in its title bar); held by no widget until a dock that
    // uses it gives it one.
    QVBoxLayout* m_pTitleLayout = nullptr;
};
