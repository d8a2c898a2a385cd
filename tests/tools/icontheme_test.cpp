// The program's icon theme: every icon name the sources ask for has a
// picture, the names are found in each way the code hands them over, and the
// views built outside the main window show their pictures.
#include "icontheme.h"

#include "hdrcomparedockwidget.h"
#include "hdrpanoramaview.h"
#include "sequenceplayer.h"
#include "srcomparewindow.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

const QString kSourceRoot = QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/..");
const QString kSilk = QStringLiteral("/usr/share/icons/silk/16x16/");

// The names the scanner lists for a source tree (first word of each line).
QStringList scannedNames(const QString& root, QString* error = nullptr)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {kSourceRoot + QStringLiteral("/scripts/icon-names.py"), root});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    QStringList names;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char(' '), 0, 0);
    return names;
}

QImage picture(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

class IconThemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        IconTheme::Install();
    }
};

} // namespace

TEST_F(IconThemeTest, EveryIconNameOfTheSourcesHasAPictureUnderTheTheme)
{
    QString error;
    const QStringList names = scannedNames(kSourceRoot, &error);
    ASSERT_FALSE(names.isEmpty()) << error.toStdString();
    // The views' and panels' names are among them: the scan reaches their
    // tables and helpers.
    for (const char* known : {"CompareDiagonal1Flipped", "SequenceFlipFlop", "MouseInvertVertikal",
                              "SRCompare_DisplayType_3", "FilterListPanoramaInActive", "GrainRandom",
                              "Layer_02_lighten+selective", "StencilBestMatch", "CollapsableArrowDown_Changed", "GrainForm%1"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(known))) << known;
    // A name built at run time ("GrainForm%1") needs pictures with numbers
    // in its place.
    const QStringList themeNames = QDir(QStringLiteral(":/icons/silk/16x16")).entryList(QDir::Files);
    QStringList missing;
    for (const QString& name : names) {
        if (name.contains(QLatin1Char('%'))) {
            QStringList parts;
            for (const QString& part : name.split(QRegularExpression(QStringLiteral("%\\d"))))
                parts << QRegularExpression::escape(part);
            const QRegularExpression numbered(
                QRegularExpression::anchoredPattern(parts.join(QStringLiteral("\\d+")) + QStringLiteral("\\.png")));
            if (themeNames.filter(numbered).isEmpty())
                missing << name;
        } else if (picture(QIcon::fromTheme(name, QIcon())).isNull()) {
            missing << name;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "no picture for: " << missing.join(QLatin1Char(' ')).toStdString();
}

// Each way a name reaches fromTheme, in a small tree of its own: what the
// scanner must find and what it must leave alone (translation keys, object
// names, settings keys, shortcut names).
TEST_F(IconThemeTest, ScannerFollowsEveryWayANameReachesTheTheme)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("docks")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("tools")));
    const auto write = [&](const char* name, const char* text) {
        QFile f(root.path() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("docks/window.h", "class W { QAction* makeAction(const QString& text, const QString& icon); };\n");
    write("docks/window.cpp", R"CPP(
QAction* W::makeAction(const QString& text, const QString& icon)
{
    return new QAction(QIcon::fromTheme(icon), text, this);
}
QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }
template<typename B>
B* makeButton(QWidget* parent, const char* tip, const char* picture) { auto* b = new B(parent); b->setIcon(ThemeIcon(picture)); return b; }
struct SPart { const char* name; int colour; };
struct SRow { const char* icon; const char* tip; SPart parts[2]; };
const SRow kRows[2] = {{"RowOne", QT_TRANSLATE_NOOP("W", "tooltip One"), {{"NotAnIcon5", 1}, {"NotAnIcon6", 2}}},
    {"RowTwo", "TipTwo", {{"NotAnIcon7", 3}, {nullptr, 4}}},};
constexpr const char* kModeIcons[2] = {"ModeA", "ModeB"};
void W::build()
{
    setObjectName(QStringLiteral("NotAnIcon1"));
    makeAction(tr("Text"), QStringLiteral("Direct"));
    makeButton<QPushButton>(this, "NotAnIcon2", "ViaTemplate");
    for (const auto& r : kRows)
        ThemeIcon(r.icon);
    b->setIcon(QIcon::fromTheme(on ? QStringLiteral("StateOn") : QStringLiteral("StateOff")));
    m_Arrow = open ? QStringLiteral("ArrowUp") : QStringLiteral("ArrowDown");
    label->setPixmap(QIcon::fromTheme(m_Arrow).pixmap(16));
    static const char* const days[][2] = {{QT_TR_NOOP("heute"), "Day1"}, {QT_TR_NOOP("alle"), "DayAll"}};
    for (const auto& d : days)
        combo->addItem(QIcon::fromTheme(QString::fromLatin1(d[1])), tr(d[0]));
    const std::array<std::pair<const char*, QString>, 1> types{{{"TypeOne", tr("Typ")}}};
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(types[0].first)));
    static const struct { int index; const char* icon; } layers[] = {{0, "Layer+selective"}};
    settings.setValue(QStringLiteral("NotAnIcon3"), 1);
    QIcon::fromTheme(QStringLiteral("Numbered%1").arg(3));
}
)CPP");
    // A member of another file's class reaches this file; a free helper of
    // the same name here does not hand an icon on.
    write("tools/other.cpp", R"CPP(
void X::build(W* w)
{
    w->makeAction(tr("Text"), QStringLiteral("FromOtherFile"));
    const auto make = [this](const char* name, const QString& title) { return addToolBar(title); };
    make("NotAnIcon4", tr("Leiste"));
}
)CPP");
    QString error;
    QStringList names = scannedNames(root.path(), &error);
    names.sort();
    QStringList expected{QStringLiteral("ArrowDown"), QStringLiteral("ArrowUp"), QStringLiteral("Day1"),
                         QStringLiteral("DayAll"), QStringLiteral("Direct"), QStringLiteral("FromOtherFile"),
                         QStringLiteral("Layer+selective"), QStringLiteral("ModeA"), QStringLiteral("ModeB"),
                         QStringLiteral("Numbered%1"),
                         QStringLiteral("RowOne"), QStringLiteral("RowTwo"), QStringLiteral("StateOff"),
                         QStringLiteral("StateOn"), QStringLiteral("TypeOne"), QStringLiteral("ViaTemplate")};
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString())
        << error.toStdString();
}

// The theme's pictures: silk files as they are, numbered ones drawn over
// their silk picture, the off state of a switch faded.
TEST_F(IconThemeTest, PicturesComeFromTheSilkSetOrAreDrawnFromIt)
{
    struct Case
    {
        const char* name;
        const char* silk;
        enum { eSame, eNumbered, eFaded } kind;
    };
    const Case cases[] = {
        {"SequencePlay", "control_play", Case::eSame},
        {"CompareBufferFlip", "arrow_switch", Case::eSame},
        {"SRCompare_Radar", "transmit", Case::eSame},
        {"GrainRandom", "asterisk_orange", Case::eSame},
        {"FilterList_Importance2", "star", Case::eNumbered},
        {"GrainForm4", "weather_snow", Case::eNumbered},
        {"Layer_03_lighten+selective", "paintbrush", Case::eNumbered},
        {"FilterListColorInActive", "color_wheel", Case::eFaded},
        {"PresetFavouriteUnselected", "heart", Case::eFaded},
    };
    for (const Case& c : cases) {
        const QImage shown = picture(QIcon::fromTheme(QString::fromLatin1(c.name), QIcon()));
        const QImage silk = QImage(kSilk + QLatin1String(c.silk) + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(shown.isNull()) << c.name;
        ASSERT_FALSE(silk.isNull()) << c.silk;
        int differing = 0;
        int shownAlpha = 0;
        int silkAlpha = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // The pixmap round trip stores premultiplied colours, which
                // moves faint edges; compared there, within a step.
                const QRgb a = qPremultiply(shown.pixel(x, y));
                const QRgb b = qPremultiply(silk.pixel(x, y));
                differing += (qAlpha(a) || qAlpha(b))
                             && (std::abs(qAlpha(a) - qAlpha(b)) > 2 || std::abs(qRed(a) - qRed(b)) > 2
                                 || std::abs(qGreen(a) - qGreen(b)) > 2 || std::abs(qBlue(a) - qBlue(b)) > 2);
                shownAlpha += qAlpha(shown.pixel(x, y));
                silkAlpha += qAlpha(silk.pixel(x, y));
            }
        switch (c.kind) {
        case Case::eSame:
            EXPECT_EQ(differing, 0) << c.name;
            break;
        case Case::eNumbered:
            // The digits take a small corner; the rest is the silk picture.
            EXPECT_GT(differing, 4) << c.name;
            EXPECT_LT(differing, 16 * 8) << c.name;
            break;
        case Case::eFaded:
            EXPECT_LE(shownAlpha * 2, silkAlpha + 256) << c.name;
            EXPECT_GT(shownAlpha, 0) << c.name;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (qAlpha(shown.pixel(x, y)) > 0) {
                        EXPECT_EQ(qRed(shown.pixel(x, y)), qBlue(shown.pixel(x, y))) << c.name;
                    }
            break;
        }
    }
}

// Built on their own, as a test or another program builds them, after the
// theme is installed: every button that carries no text shows a picture.
TEST_F(IconThemeTest, TheViewsShowTheirPicturesOutsideTheMainWindow)
{
    std::vector<std::unique_ptr<QWidget>> views;
    views.push_back(std::make_unique<CCompareDockWidget>(nullptr));
    views.push_back(std::make_unique<CSequencePlayer>(nullptr, QRect(0, 0, 1000, 700)));
    views.push_back(std::make_unique<HDRPanoramaView>(nullptr, QRect(0, 0, 400, 300)));
    views.push_back(std::make_unique<CSRCompareWindow>(nullptr, QRect(0, 0, 1000, 800)));
    for (const auto& view : views) {
        int pictures = 0;
        for (QAbstractButton* b : view->findChildren<QAbstractButton*>()) {
            if (!b->text().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (picture(b->icon()).isNull())
                ADD_FAILURE() << view->metaObject()->className() << ": a button without picture, tip "
                              << b->toolTip().toStdString();
            else
                ++pictures;
        }
        EXPECT_GT(pictures, 0) << view->metaObject()->className();
    }
}
