// The main window's outward links as a user meets them: the start page of
// the empty window with its picture on the interface background, and the
// presets dock's shop button, which opens the home page as the Information
// menu does.
#include "hdrinfodockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "resourcefolders.h"

#include "MP_settings.h"

#include "gui_test_support.h"
#include "input_window_test_support.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace {

// The names of the pictures a document shows.
QStringList pictureNames(const QTextDocument& page)
{
    QStringList names;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

// Started from the user's home folder, as from a desktop's menu: the page
// finds its picture from the program's folder, not from where it started.
class StartPageTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        m_StartFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(home()));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QDir::setCurrent(m_StartFolder);
    }

private:
    QString m_StartFolder;
};

// English, so the home page's address is the one the translations give.
class ShopButtonTest : public AppTest::OpenerWindowTest
{
protected:
    const char* InterfaceLocale() const override { return "en_GB"; }
};

} // namespace

// The window started without a picture shows the start page: the program's
// picture, centred on the interface background.
TEST_F(StartPageTest, TheEmptyWindowShowsThePictureCentredOnTheInterfaceBackground)
{
    HDRMainWindow& w = *window;
    w.resize(1500, 1000);
    w.show();
    HDRInfoDockWidget* start = w.m_pInfoDockWidgetStart;
    QTextBrowser* page = start->m_pTextBrowser;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return start->isVisible() && page->viewport()->width() > 600; }));

    const QImage shipped(Platform::resourceFolder(QStringLiteral("images")) + QStringLiteral("colorbackpro.png"));
    ASSERT_FALSE(shipped.isNull()) << "the build draws images/colorbackpro.png";
    const QStringList names = pictureNames(*page->document());
    ASSERT_EQ(names.size(), 1) << page->toPlainText().toStdString();
    const QVariant loaded = page->document()->resource(QTextDocument::ImageResource, QUrl(names.first()));
    const QImage shown = loaded.canConvert<QImage>() && !loaded.value<QImage>().isNull()
                             ? loaded.value<QImage>()
                             : QImage::fromData(loaded.toByteArray());
    ASSERT_FALSE(shown.isNull()) << "the page's picture " << names.first().toStdString() << " does not load";
    EXPECT_EQ(shown.size(), shipped.size());

    // Drawn: where the page differs from the background is the picture, in
    // the middle of the page's width.
    const QImage screen = page->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = QColor(QRgb(MP_UI_GetBackgroundColor())).rgb();
    EXPECT_EQ(screen.pixel(2, screen.height() - 3), background);
    int left = screen.width(), right = -1, differing = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != background) {
                ++differing;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GT(differing, shipped.width() * shipped.height() / 4) << "the picture is not drawn";
    EXPECT_LE(right - left + 1, shipped.width());
    EXPECT_NEAR(left + right + 1, screen.width(), 8) << left << " to " << right << " of " << screen.width();
}

// The shop button of the presets dock is there to be clicked: it opens the
// home page, the same address as the Information menu's home-page command.
TEST_F(ShopButtonTest, TheShopButtonOpensTheHomePageAsTheInformationMenuDoes)
{
    ASSERT_NO_FATAL_FAILURE(openPhotoWithCtrlL());
    HDRMainWindow& w = *window;
    QPushButton* shop = w.m_pPresetsDockWidget->m_pShopButton;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shop->isVisible(); })) << "the presets dock shows with the photo";
    EXPECT_TRUE(shop->isEnabled());

    Input::click(shop);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !opener.m_Opened.isEmpty(); })) << "the click opened nothing";
    ASSERT_TRUE(Input::chooseFromMenuBar(w.menuBar(), {w.infoMenu->menuAction(), w.homepageAct}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return opener.m_Opened.size() == 2; }));
    EXPECT_EQ(opener.m_Opened.first(), "https://www.zarod-lumetra.example/");
    EXPECT_EQ(opener.m_Opened.last(), opener.m_Opened.first());
}
