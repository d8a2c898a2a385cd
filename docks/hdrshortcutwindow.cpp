/*
 * Builds an HTML page of keyboard shortcuts from a fixed table of groups and actions, shows it in
 * a text browser and can write it to a file for the web browser. The constructor only lays out the
 * widgets; the page appears once CreateText has been called with a helper. That call walks the
 * table, asks the helper for the keys of each pair and collects the HTML in m_strText. Both the
 * text browser and the exported file are fed from that string, so an export needs an earlier
 * CreateText to have anything to show.
 */
#include "hdrshortcutwindow.h"

#include "GUI_Helper.h"
#include "shortcuthelper.h"
#include "urlopener.h"
#include "userfolders.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString tip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// One section of the page. The group is the name the helper is asked with and also the prefix of
// the description key, so changing it affects both lookups.
struct SCategory
{
    const char* group;
    // Kept as an untranslated key, since the table is set up without regard to the language;
    // CreateText translates it each time.
    const char* heading;
    // Only a view of an array. The names stay valid because the table is static and initialised in
    // place; a list assigned later from a braced temporary would dangle.
    std::initializer_list<const char*> actions;
};

// What the overview lists, in its order; keys the building pass never asks
// for (help, loading a series, exporting it, taking an undo point back) are
// listed but stay empty. The super-resolution compare window's key is told
// in that window itself, not here.
const SCategory kCategories[] = {
    {"Menu", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
     {"helpAct", "htmlhelpAct", "newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct",
      "loadImageAct", "loadExposureLatitudeAct", "saveResultImageAct", "printResultImageAct",
      "clipboardResultImageAct", "sendResultImageToAct", "exportExposureSeriesAct", "createExposureSeriesAct",
      "setUndoAct", "getUndoAct", "timelineWindowAct", "exitAct", "rawModuleAct", "postProcessingAct",
      "rawDevelopmentAct", "restoreDefaultWindowStateAct", "propertiesAct", "batchProcessingAct", "homepageAct",
      "aboutAct", "showInfoAct", "showExifAct", "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
    {"Other", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
     {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
    {"RawModule", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]"), {"zoomIn", "zoomOut"}},
    {"HistoryViewer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"),
     {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
    {"HDRAlgorithmBrowser", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"),
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select", "delete",
      "compress", "reset"}},
    {"SelectivePainter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"),
     {"zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip", "paintModeSubtract",
      "paintModeSubtractClip", "paintModeSmooth", "paintModePick", "paintModeFill", "brushModeFill",
      "brushModeRaycast", "brushSizeMinusB", "brushSizePlusB", "brushOpacityMinus", "brushOpacityPlus",
      "brushEdgeDetectMinus", "brushEdgeDetectPlus", "brushSoftnessMinus", "brushSoftnessPlus", "undo",
      "toggleMaskOpacity"}},
    {"StencilPainter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"),
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
      "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"}},
    {"GeometryPainter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]"),
     {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext", "deleteSelected",
      "displayNone", "displaySelected", "displayAll"}},
    {"CropWindow", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"),
     {"moveLeft", "moveRight", "moveUp", "moveDown"}},
};

} // namespace

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));
    // As wide as 70 % of the screen and half as high, smaller while that
    // would not fit the screen's height.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1280, 1024);
    // Steps down from 0.7 by 0.05 to 0.1 at the lowest. A 1280 x 1024 screen stops at once with a
    // height of about 448; 5120 x 1440 goes on to 0.55, where the height is about 1408. If no step
    // fits, the last one is kept.
    float factor = 0.7f;
    for (int i = 0; i < 13; ++i) {
        factor = 0.7f - 0.05f * float(i);
        m_iTextWidth = int(factor * float(screen.width()));
        m_iTextHeight = int(factor * float(screen.width()) * 0.5f);
        if (m_iTextHeight < screen.height())
            break;
    }
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextWidth, m_iTextHeight);
    // The scroll bars are widgets with context menus of their own, so each has to be told
    // separately.
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout;
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    GUI::SizeButton(m_pBrowserButton, 156, 34);
    m_pBrowserButton->setToolTip(tip(tr("Tooltip im Browser öffnen")));
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    GUI::SizeButton(m_pCloseButton, 156, 34);
    m_pCloseButton->setToolTip(tip(tr("Shortcut Window verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
    row->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addStretch(1);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
}

QString HDRShortcutWindow::KeyText(const QKeySequence& sequence)
{
    // The portable form has the same English key names in any language, which the replacements
    // below rely on.
    QString text = sequence.toString(QKeySequence::PortableText);
    const auto replace = [&text](const QString& from, const QString& to) {
        text.replace(from, to, Qt::CaseInsensitive);
    };
    // Only the plus after a modifier is removed, so a plus that is itself the key survives:
    // "Ctrl++" becomes "Ctrl +".
    replace(QStringLiteral("Ctrl+"), QStringLiteral("Ctrl "));
    replace(QStringLiteral("Shift+"), QStringLiteral("Shift "));
    replace(QStringLiteral("Alt+"), QStringLiteral("Alt "));
    replace(QStringLiteral("Cmd+"), QStringLiteral("Cmd "));
    // The page keys first, so that "Up" and "Down" leave them alone.
    replace(QStringLiteral("PgUp"), QStringLiteral("KEY_PgU"));
    // The placeholders lack the end of the word, so the later searches miss them. "Ctrl+PgUp" runs
    // through "Ctrl PgUp" and "Ctrl KEY_PgU" before both names are translated.
    replace(QStringLiteral("PgDown"), QStringLiteral("KEY_PgD"));
    replace(QStringLiteral("Up"), QStringLiteral("KEY_Up"));
    replace(QStringLiteral("Down"), QStringLiteral("KEY_Down"));
    replace(QStringLiteral("Left"), QStringLiteral("KEY_Left"));
    replace(QStringLiteral("Right"), QStringLiteral("KEY_Right"));
    replace(QStringLiteral("KEY_PgU"), tr("KEY_PgU"));
    replace(QStringLiteral("KEY_PgD"), tr("KEY_PgD"));
    replace(QStringLiteral("KEY_Up"), tr("KEY_Up"));
    replace(QStringLiteral("KEY_Down"), tr("KEY_Down"));
    replace(QStringLiteral("KEY_Left"), tr("KEY_Left"));
    replace(QStringLiteral("KEY_Right"), tr("KEY_Right"));
    // Each replacement runs over the whole text, including names already translated. A translation
    // put in earlier must therefore not contain a key name that is handled further down.
    replace(QStringLiteral("Shift"), tr("KEY_Shift"));
    replace(QStringLiteral("Alt"), tr("KEY_Alt"));
    replace(QStringLiteral("Ctrl"), tr("KEY_Ctrl"));
    replace(QStringLiteral("Del"), tr("KEY_Del"));
    replace(QStringLiteral("Space"), tr("KEY_Space"));
    replace(QStringLiteral("Enter"), tr("KEY_Enter"));
    replace(QStringLiteral("Home"), tr("KEY_Home"));
    replace(QStringLiteral("End"), tr("KEY_End"));
    return text;
}

// Flattens the table in page order. A pair is included whether or not a key exists for it, so this
// can hold more entries than the page shows.
QVector<QPair<QString, QString>> HDRShortcutWindow::ListedActions()
{
    QVector<QPair<QString, QString>> listed;
    for (const SCategory& category : kCategories)
        for (const char* action : category.actions)
            listed.append({QString::fromLatin1(category.group), QString::fromLatin1(action)});
    return listed;
}

QString HDRShortcutWindow::DescriptionKey(const QString& group, const QString& action)
{
    // The new-project entry's key is written in lower case.
    if (action == QLatin1String("newProjectAct"))
        return QStringLiteral("[Menu]newprojectact");
    // The group prefix lets the same action read differently per window: zoomIn has one key as
    // "[Other]zoomIn" and another as "[RawModule]zoomIn".
    return QStringLiteral("[") + group + QStringLiteral("]") + action;
}

// Appends one entry to m_strText without refreshing the text browser, so it belongs between the
// clearing and the setText of CreateText. The helper is used unchecked and must not be null.
void HDRShortcutWindow::AddShortcutEntryToText(const QString& category, const QString& action,
                                               const QString& description, CShortcutHelper* helper)
{
    const int count = helper->GetNumberOfShortcuts(category, action);
    // An action without a key leaves no trace on the page, not even its description.
    if (count == 0)
        return;
    QStringList keys;
    // Several keys for one action share a line, in the order the helper numbers them, separated by
    // commas.
    for (int i = 0; i < count; ++i)
        keys << KeyText(helper->GetShortcut(category, action, i));
    m_strText += QStringLiteral("<center><p><font size=5>") + description + QStringLiteral("</font><br>") +
                 QStringLiteral("<font size=4><b>") + keys.join(QStringLiteral(", ")) +
                 QStringLiteral("</b></font></p></center>");
}

void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    m_strText.clear();
    // With a null helper m_strText is left empty, while the text browser keeps what it showed
    // before.
    if (!helper)
        return;
    m_strText += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
                 QStringLiteral("</b></font></p></center>");
    const QString version = QCoreApplication::translate("Program", "VERSION_NAME ZAROD") + QStringLiteral(" ") +
                            QCoreApplication::translate("Program", "ZAROD VERSION_PRO") +
                            QStringLiteral(" - V6.63.03376");
    m_strText += QStringLiteral("<center><p><font size=5>") + version + QStringLiteral("</font></p></center>");
    for (const SCategory& category : kCategories) {
        // The heading is written before any key is looked up, so a group without keys still gets
        // one.
        m_strText += QStringLiteral("<br><center><p><font size=6><u>") + tr(category.heading) +
                     QStringLiteral("</u></font></p></center>");
        const QString group = QString::fromLatin1(category.group);
        for (const char* action : category.actions) {
            const QString name = QString::fromLatin1(action);
            // The key is put together at run time and serves as the source text; where no
            // translation exists, the key itself appears on the page. The temporary byte array
            // lives until the call ends, which keeps the pointer valid.
            AddShortcutEntryToText(group, name, tr(DescriptionKey(group, name).toUtf8().constData()), helper);
        }
    }
    m_strText += QStringLiteral("<br>");
    // The text browser detects by itself whether it gets plain text or HTML; the leading tags make
    // it choose HTML.
    m_pTextBrowser->setText(m_strText);
}

void HDRShortcutWindow::browserClicked()
{
    // The folder and the name are joined without a separator, so the folder has to end with one.
    const QString path = Platform::userDataFolder() + QStringLiteral("shortcuts.html");
    // ReadWrite does not truncate, so the end of a longer old page would remain behind a shorter
    // new one if the file were not removed first.
    QFile::remove(path);
    QFile file(path);
    // When the file cannot be opened the click has no visible effect, and the web browser is not
    // started.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
        return;
    file.write(QStringLiteral("<font face=Arial,Verdana>").toUtf8() + m_strText.toUtf8() + "\n");
    // Closing writes out buffered data, so the page is complete before another program reads it.
    file.close();
    Platform::UrlOpener().Open(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked()
{
    close();
}

// Calls QDialog directly, so an override of done in HDRInfoDialog would be skipped; the same holds
// for showEvent below.
void HDRShortcutWindow::done(int r)
{
    QDialog::done(r);
}

void HDRShortcutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
