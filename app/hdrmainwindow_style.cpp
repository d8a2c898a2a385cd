// The style engine's operations on the main window: the style sheet of the
// window itself and the fixed push-button styles.
#include "hdrmainwindow.h"

#include "hdrimagepreview.h"
#include "hdrexposuredockwidget.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstyleselectwindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>

#include <iostream>

// Turns templates holding STYLE_ codes into style sheets for the main window, its push buttons and
// a menu, and keeps the user's choice of style. That choice lives in four members and in an ini
// file in the user folder: a menu click starts from the file's values, writes the new ones to
// both, and then restyles the window, docks, preview and menus. The codes are replaced from the
// members, so these must be set before a sheet is built. A sheet already handed to a widget has
// its colours filled in and must be built anew when the style changes.
StyleSheetCodes::Style HDRMainWindow::currentStyle() const
{
    return StyleSheetCodes::Style{m_iStyleCode, m_iStyleColor, m_bStyleBorder, m_iStyleFontSize};
}

// The groups argument is not read, so callers that pass GROUP_ALL, 0 or 0x7fffffff get the same
// text back. The result depends on the four style members at the moment of the call.
QString HDRMainWindow::ReplaceStyleSheetCodes(const QString& text, int /*groups*/) const
{
    return StyleSheetCodes::ReplaceStyleSheetCodes(text, currentStyle());
}

QString HDRMainWindow::ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool rounded,
                                                      int groups) const
{
    return StyleSheetCodes::ReplaceStyleSheetCodefromColor(std::move(text), r, g, b, rounded, groups);
}

QString HDRMainWindow::RGBToHexString(int r, int g, int b, float factor)
{
    return StyleSheetCodes::RGBToHexString(r, g, b, factor);
}

QString HDRMainWindow::RGBToString(int r, int g, int b, float factor)
{
    return StyleSheetCodes::RGBToString(r, g, b, factor);
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    QFile css(QStringLiteral(":/styles/style_flat.css"));
    // If the resource cannot be opened, the window keeps the sheet it has; going on would replace
    // it with an empty one.
    if (!css.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString text = QString::fromUtf8(css.readAll());
    css.close();
    setStyleSheet(ReplaceStyleSheetCodes(text, StyleSheetCodes::GROUP_ALL));
}

// Builds one sheet from six rules, each fed by a background and a border in the order normal,
// disabled, hover, hover and checked, checked, pressed. All twelve arguments are strings, so the
// compiler will not notice a swapped pair. They may be plain colours, gradients or STYLE_ codes,
// because the codes are replaced last, over the finished text.
QString HDRMainWindow::styleTemplate(const QString& normalBg, const QString& normalBorder, const QString& disabledBg,
                                     const QString& disabledBorder, const QString& hoverBg,
                                     const QString& hoverBorder, const QString& hoverCheckedBg,
                                     const QString& hoverCheckedBorder, const QString& checkedBg,
                                     const QString& checkedBorder, const QString& pressedBg,
                                     const QString& pressedBorder) const
{
    auto rule = [](const char* selector, const QString& bg, const QString& border, const char* color) {
        // All four values go into one arg() call, which fills the places in a single pass; chained
        // calls would take a percent sign inside an inserted value for a new place.
        return QStringLiteral("%1 { background: %2; border: 1px solid; border-color: %3; "
                              "border-radius: STYLE_BORDERRADIUS-1; color: %4; }\n")
            .arg(QLatin1String(selector), bg, border, QLatin1String(color));
    };
    // Where two rules match with equal weight, the later one wins in a Qt style sheet. So pressed
    // stands after hover: an unchecked button held down under the mouse matches both and shows the
    // pressed face.
    const QString sheet = rule("QPushButton", normalBg, normalBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:disabled", disabledBg, disabledBorder, "#STYLE_TEXTCOLOR-4") +
                          rule("QPushButton:hover", hoverBg, hoverBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:hover:checked", hoverCheckedBg, hoverCheckedBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:checked", checkedBg, checkedBorder, "#STYLE_TEXTCOLOR+1") +
                          rule("QPushButton:pressed", pressedBg, pressedBorder, "#STYLE_TEXTCOLOR+1");
    return ReplaceStyleSheetCodes(sheet, StyleSheetCodes::GROUP_ALL);
}

namespace {

QString gradient(const QString& from, const QString& to)
{
    return QStringLiteral("qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2)").arg(from, to);
}

QString rgb(int r, int g, int b)
{
    return QString::asprintf("rgb(%d, %d, %d)", r, g, b);
}

} // namespace

void HDRMainWindow::SetButtonStyleRed(QPushButton* button) const
{
    if (button)
        button->setStyleSheet(signalButtonStyle(QStringLiteral("#8f6f6f"), QStringLiteral("#7f5f5f")));
}

void HDRMainWindow::SetButtonStyleGreen(QPushButton* button) const
{
    if (button)
        button->setStyleSheet(signalButtonStyle(QStringLiteral("#6f8f6f"), QStringLiteral("#5f7f5f")));
}

// The red and the green buttons differ only in their normal face.
QString HDRMainWindow::signalButtonStyle(const QString& from, const QString& to) const
{
    return styleTemplate(
        gradient(from, to), gradient("#1f1f1f", "#3f3f3f"), gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"),
        gradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"), gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"),
        "#STYLE_MAINCOLOR+3", gradient("#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3"), "#STYLE_MAINCOLOR+3",
        gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), "#STYLE_MAINCOLOR",
        gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"), gradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"));
}

void HDRMainWindow::SetButtonStyleCancel(QPushButton* button) const
{
    SetButtonStyleRed(button);
}

void HDRMainWindow::SetButtonStyleApply(QPushButton* button) const
{
    SetButtonStyleGreen(button);
}

void HDRMainWindow::SetButtonStyleRGB(QPushButton* button, int r, int g, int b) const
{
    if (!button)
        return;
    button->setStyleSheet(styleTemplate(rgb(r, g, b), "#STYLE_BACKGROUND+5", "#STYLE_BACKGROUND+6",
                                        "#STYLE_BACKGROUND+6", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR+3", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR-1", "#STYLE_MAINCOLOR-1"));
}

void HDRMainWindow::SetButtonStyleSelectColor(QPushButton* button) const
{
    if (!button)
        return;
    button->setStyleSheet(styleTemplate("#STYLE_SELECTCOLOR", "#STYLE_BACKGROUND+5", "#STYLE_BACKGROUND+6",
                                        "#STYLE_BACKGROUND+6", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR+3", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+1",
                                        "#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR-1", "#STYLE_MAINCOLOR-1"));
}

// The colours come in as checked, hover, hover and checked, normal, while styleTemplate wants
// normal first; the call below sorts them. All twelve are plain ints, so a mix-up in a caller
// compiles without complaint. Disabled and pressed have no parameters and follow the style.
void HDRMainWindow::SetButtonStyleRGBChecked(QPushButton* button, int checkedR, int checkedG, int checkedB,
                                             int hoverR, int hoverG, int hoverB, int hoverCheckedR,
                                             int hoverCheckedG, int hoverCheckedB, int normalR, int normalG,
                                             int normalB) const
{
    if (!button)
        return;
    button->setStyleSheet(styleTemplate(
        rgb(normalR, normalG, normalB), gradient("#STYLE_BACKGROUND+3", "#STYLE_BACKGROUND+3"),
        gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"), gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"),
        rgb(hoverR, hoverG, hoverB), "#STYLE_MAINCOLOR+1", rgb(hoverCheckedR, hoverCheckedG, hoverCheckedB),
        "#STYLE_MAINCOLOR+1", rgb(checkedR, checkedG, checkedB), "#STYLE_MAINCOLOR",
        gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"), gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1")));
}

// When set, this runs in place of the dialog's exec(), after SetData has filled the window. The
// choice is then read from the window's m_iStyleColor and m_bStyleBorder.
std::function<void(HDRStyleSelectWindow&)> HDRMainWindow::s_StyleSelectRun;

// --- The user's style choice ("stylecode.ini") and the style menus ----------------

namespace {

const QString kStyleFile = QStringLiteral("stylecode.ini");

// The preset entries: code, the colour and rounded flag stored with them
// (what the free style starts from next time).
struct SPresetStyle
{
    int code;
    int colour;
    bool rounded;
};
// A row's position has to equal its code: styleSheetActClicked picks the row by the number of the
// clicked action, and the menu code ticks the action whose number equals the stored code. A row
// out of place would tick another entry than the one clicked.
constexpr SPresetStyle kPresetStyles[7] = {{0, 0x635F67, true},  {1, 0x67675F, false}, {2, 0x676767, true},
                                           {3, 0xBFBFBF, false}, {4, 0x5F5F67, true},  {5, 0x6F5F5F, false},
                                           {6, 0x6F675F, true}};

} // namespace

// The readers print through std::cout: while the program starts, that is
// the stream the start-up log takes over.
int HDRMainWindow::StyleCodeFromFolderSettings() const
{
    // The file name is appended directly, so m_sUserFolder must end with a separator.
    const QString path = m_sUserFolder + kStyleFile;
    // Two defaults apply: without a file the code is 2, but with a file that lacks the key it is
    // 0. The colour and font size readers split the cases in the same way, the size being 1
    // without a file and 0 without the key.
    const int code = QFile::exists(path) ? QSettings(path, QSettings::IniFormat).value(QStringLiteral("stylecode"), 0).toInt() : 2;
    std::cout << "StyleCodeFromFolderSettings: " << code << std::endl;
    return code;
}

int HDRMainWindow::StyleColorFromFolderSettings() const
{
    const QString path = m_sUserFolder + kStyleFile;
    const int colour =
        QFile::exists(path) ? QSettings(path, QSettings::IniFormat).value(QStringLiteral("stylecolor"), 0).toInt() : 0x5F5F5F;
    // std::hex sticks to the stream, so std::dec has to follow, or whole numbers printed later
    // would come out in hexadecimal.
    std::cout << "StyleColorFromFolderSettings: " << std::hex << unsigned(colour) << std::dec << std::endl;
    return colour;
}

bool HDRMainWindow::StyleBorderFromFolderSettings() const
{
    const QString path = m_sUserFolder + kStyleFile;
    const bool border =
        QFile::exists(path) && QSettings(path, QSettings::IniFormat).value(QStringLiteral("styleborder"), false).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (border ? 1 : 0) << std::endl;
    return border;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings() const
{
    const QString path = m_sUserFolder + kStyleFile;
    const int size =
        QFile::exists(path) ? QSettings(path, QSettings::IniFormat).value(QStringLiteral("stylefontsize"), 0).toInt() : 1;
    std::cout << "StyleFontSizeFromFolderSettings: " << size << std::endl;
    return size;
}

// Updates file and members together, so that sheets are built from the same style the readers will
// find. The keys must match those in the four readers.
void HDRMainWindow::StyleCodeToFolderSettings(int code, int colour, bool rounded, int fontSize)
{
    QSettings settings(m_sUserFolder + kStyleFile, QSettings::IniFormat);
    settings.setValue(QStringLiteral("stylecode"), code);
    settings.setValue(QStringLiteral("stylecolor"), colour);
    settings.setValue(QStringLiteral("styleborder"), rounded);
    settings.setValue(QStringLiteral("stylefontsize"), fontSize);
    settings.sync();
    m_iStyleCode = code;
    m_iStyleColor = colour;
    m_bStyleBorder = rounded;
    m_iStyleFontSize = fontSize;
}

void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    if (!styleMenu)
        return;
    // Codes 0 to 6 are the presets and 99 is the free style. Icon names count from 1, so code 2
    // takes the icon StyleSheet3. With another code, title and icon stay as they were and the
    // lines below untick all entries.
    if (m_iStyleCode >= 0 && m_iStyleCode <= 6) {
        styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + styleSheetAct[m_iStyleCode]->text() +
                            QStringLiteral(")"));
        styleMenu->setIcon(QIcon::fromTheme(QStringLiteral("StyleSheet%1").arg(m_iStyleCode + 1)));
    } else if (m_iStyleCode == 99) {
        styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + tr("StyleSheet free") + QStringLiteral(")"));
        styleMenu->setIcon(QIcon::fromTheme(QStringLiteral("StyleSheetFree")));
    }
    for (int i = 0; i < 7; ++i)
        styleSheetAct[i]->setChecked(m_iStyleCode == i);
    styleSheetFreeAct->setChecked(m_iStyleCode == 99);
}

void HDRMainWindow::setStyleFontSizeMenuActTextIcon()
{
    if (!fontSizeMenu)
        return;
    // Sizes run from 0 to 2 and the icon names from 1, so size 0 shows FontSize1. A size outside
    // that range keeps the old icon and leaves no entry ticked.
    if (m_iStyleFontSize >= 0 && m_iStyleFontSize <= 2)
        fontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(m_iStyleFontSize + 1)));
    for (int i = 0; i < 3; ++i)
        fontSizeAct[i]->setChecked(m_iStyleFontSize == i);
}

// One slot serves the presets, the free style and the font sizes. It starts from the stored values
// and changes just what the clicked action stands for: a font size click keeps code and colour, a
// preset click keeps the size. The action is known through sender(), so the slot has to be reached
// by a signal.
void HDRMainWindow::styleSheetActClicked()
{
    const int storedCode = StyleCodeFromFolderSettings();
    const int storedColour = StyleColorFromFolderSettings();
    const bool storedRounded = StyleBorderFromFolderSettings();
    const int storedSize = StyleFontSizeFromFolderSettings();
    int code = storedCode;
    int colour = storedColour;
    bool rounded = storedRounded;
    int size = storedSize;
    QObject* from = sender();
    for (int i = 0; i < 7; ++i) {
        if (from == styleSheetAct[i]) {
            code = kPresetStyles[i].code;
            colour = kPresetStyles[i].colour;
            rounded = kPresetStyles[i].rounded;
        }
    }
    if (from == styleSheetFreeAct && m_pStyleSelectWindow) {
        m_pStyleSelectWindow->SetData(storedColour, storedRounded);
        if (s_StyleSelectRun)
            s_StyleSelectRun(*m_pStyleSelectWindow);
        else
            m_pStyleSelectWindow->exec();
        colour = m_pStyleSelectWindow->m_iStyleColor;
        rounded = m_pStyleSelectWindow->m_bStyleBorder;
        // The dialog's result code is not asked; a changed colour or flag decides. With code 4
        // stored along with its colour 0x5F5F67, choosing 0x5F5F60 gives code 99, while leaving
        // the values as they were keeps code 4 and ends in the early return below.
        if (colour != storedColour || rounded != storedRounded)
            code = 99;
    }
    for (int i = 0; i < 3; ++i) {
        if (from == fontSizeAct[i])
            size = i;
    }
    StyleCodeToFolderSettings(code, colour, rounded, size);
    if (code == storedCode && colour == storedColour && rounded == storedRounded && size == storedSize) {
        // A click on the current entry unchecks it; the menus show the style.
        setStyleCodeMenuActTextIcon();
        setStyleFontSizeMenuActTextIcon();
        return;
    }
    applyStyleEverywhere();
}

void HDRMainWindow::applyStyleEverywhere()
{
    // m_bRestyling stays true through all the calls below and gets its former value back on
    // leaving, even by an exception.
    const QScopedValueRollback<bool> restyling(m_bRestyling, true);
    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    setStyleSheetFromCSS();
    if (m_pImagePreview)
        m_pImagePreview->updateFrameColor(frameColorAct->isChecked());
    SetStylesheetSendResultImageToMenu();
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->SetOperatorStackedWidgetStylesheet();
        m_pHDROperatorDock->SetDynamicStylesheets();
    }
    if (m_pPresetsDockWidget) {
        if (m_pPresetsDockWidget->isHidden()) {
            updateExposureDisplay(false, true, false);
            if (m_pExposureSeriesDock && m_pExposureSeries)
                m_pExposureSeriesDock->ClearAllWeightColors();
        }
        m_pPresetsDockWidget->SetDynamicStyleSheets();
        // The chosen preset is applied again, so that its tile shows the
        // new style as chosen.
        HDRPresetGroupBox* tile = m_pPresetsDockWidget->GetSelectedPresetGroupBox();
        // The click is repeated just for a visible dock with a chosen tile and a current
        // post-processing. The highlight is set after labelClicked(), so that nothing done by the
        // click can undo it.
        if (m_pPresetsDockWidget->isVisible() && tile && m_pCurrentPostProcessing) {
            tile->labelClicked();
            tile->SetLabelHighlight(true);
            tile->repaint();
        }
    }
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->SetDynamicStyleSheets();
        if (m_pPostProcessingDockWidget->isVisible())
            m_pPostProcessingDockWidget->repaint();
    }
    UpdateCompareWindow();
    setDefaultWelcomeTextWithBackground();
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->UpdateText(m_sWelcomeText);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->UpdateText(m_sWelcomeText);
    if (m_pImagePreview && m_pExposureSeries)
        m_pImagePreview->OnSwapImage(false);
}

void HDRMainWindow::SetStylesheetSendResultImageToMenu()
{
    if (!sendResultImageToMenu)
        return;
    sendResultImageToMenu->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral(
            "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
            "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
            "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
            "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
            "0 #STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }"),
        0x7fffffff));
}

// The label's own font is copied, changed and set again, so family and weight survive. Both
// branches set a style, which lets a label go back from italic to upright. The label must not be
// null, as it is used at once.
void HDRMainWindow::SetLabelFontData(QLabel* label, int pointSize, bool italic)
{
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    label->setFont(font);
}

void HDRMainWindow::SetButtonFontSize(QPushButton* button, int pointSize)
{
    QFont font = button->font();
    font.setPointSize(pointSize);
    button->setFont(font);
}
