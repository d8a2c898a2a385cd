// The editing docks in the English and French interface: the preset tiles,
// the operator catalogue with its search field, the parameter pages with
// their tool tips and the operator descriptions show the translated texts,
// and every text fits its place at the window's default size; in German too
// at their widest and at the largest font size. With
// LUMETRA_SCREENSHOT set (scripts/screenshot-expert-page.sh) the window is
// kept as a picture, its name followed by the locale.
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"

#include "hdrbatchwindow.h"
#include "hdrcomparedockwidget.h"
#include "hdrexifdockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrhistoryview.h"
#include "hdrinfodockwidget.h"
#include "hdrimagepreview.h"
#include "hdrpreviewlabel.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "hdrtimelinedockwidget.h"
#include "hdrwelcomewindow.h"
#include "PPCatalogueLists.h"
#include "PPChainList.h"
#include "hdrcollapsible.h"
#include "rawmodulecontrols.h"
#include "GUI_Helper.h"
#include "GUI_SpinBoxExt.h"
#include "postprocessing/CPostProcessing.h"
#include "project/historystore.h"

#include "app_test_support.h"
#include "catalogue_test_support.h"
#include "gui_test_support.h"
#include "input_test_support.h"
#include "modal_script_support.h"
#include "text_fit_support.h"
#include "options.h"
#include "raw_adjust_idle.h"
#include "userfolders.h"
#include "wait_until.h"

#include "MP_settings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

QString catalogueText(const char* text)
{
    return QCoreApplication::translate("PPOperators.xml", text);
}

// Labels whose text is wider than the label, that stick out of their
// parent, or that overlap another label of the same parent.
std::string unfitLabels(QWidget* root)
{
    QStringList faults;
    QList<QLabel*> labels;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->wordWrap() ||
            Qt::mightBeRichText(label->text()) || label->width() <= 0)
            continue;
        labels << label;
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
        if (needed > label->contentsRect().width())
            faults << QStringLiteral("cut: \"%1\" needs %2 of %3").arg(label->text()).arg(needed).arg(label->contentsRect().width());
        if (QWidget* parent = label->parentWidget(); parent && !parent->rect().contains(label->geometry()))
            faults << QStringLiteral("outside its parent: \"%1\"").arg(label->text());
    }
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            if (labels[i]->parentWidget() == labels[j]->parentWidget() &&
                labels[i]->geometry().intersects(labels[j]->geometry()))
                faults << QStringLiteral("overlap: \"%1\" and \"%2\"").arg(labels[i]->text(), labels[j]->text());
    return faults.join(QStringLiteral("; ")).toStdString();
}

// Labels of a page whose text a button or a value box covers, or
// whose text runs into a neighbour's on the same row without a gap: the
// texts as drawn, by their alignment inside each label, in page
// coordinates. A page that is a titled box keeps its title clear of every
// row.
std::string crowdedLabels(QWidget* page)
{
    auto textRect = [page](QLabel* label) {
        const QRect box = label->contentsRect();
        const int width = std::min(box.width(), label->fontMetrics().horizontalAdvance(label->text()));
        const int height = std::min(box.height(), label->fontMetrics().height());
        const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(width, height), box);
        return QRect(label->mapTo(page, text.topLeft()), text.size());
    };
    QList<QPair<QRect, QString>> texts;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->text().trimmed().isEmpty() && !Qt::mightBeRichText(label->text()))
            texts.append({textRect(label), label->text()});
    QStringList faults;
    constexpr int kGap = 3;
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            const QRect& a = texts[i].first;
            const QRect& b = texts[j].first;
            if (a.top() > b.bottom() || b.top() > a.bottom())
                continue;
            if (a.adjusted(-kGap, 0, kGap, 0).intersects(b))
                faults << QStringLiteral("runs together: \"%1\" and \"%2\"").arg(texts[i].second, texts[j].second);
        }
    QList<QWidget*> controls;
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        controls << button;
    for (QAbstractSpinBox* box : page->findChildren<QAbstractSpinBox*>())
        controls << box;
    for (QWidget* control : controls) {
        if (!control->isVisibleTo(page) || qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        const QRect area(control->mapTo(page, QPoint()), control->size());
        for (const auto& [rect, text] : texts)
            if (area.intersects(rect))
                faults << QStringLiteral("%1 covers \"%2\"").arg(QLatin1String(control->metaObject()->className()), text);
    }
    if (auto* box = qobject_cast<QGroupBox*>(page); box && !box->title().isEmpty()) {
        const QRect title = GUI::GroupBoxTitleRect(box);
        for (QWidget* row : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (row->isVisibleTo(box) && row->geometry().intersects(title))
                faults << QStringLiteral("%1 at y %2 covers the title \"%3\" down to y %4")
                              .arg(QLatin1String(row->metaObject()->className()))
                              .arg(row->y())
                              .arg(box->title())
                              .arg(title.bottom());
    }
    return faults.join(QStringLiteral("; ")).toStdString();
}

// Every page of the catalogue, laid out in the page stack in turn as the
// chain list's selection shows it: what does not fit or is covered on it,
// also a value box at the widest value of its range, a line per page named
// by its kernel.
std::string catalogueFaults(HDRPostProcessingDockWidget* pp)
{
    std::string faults;
    for (int i = 0; i < pp->m_pParameterPages->count(); ++i) {
        pp->m_pParameterPages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        QWidget* page = pp->m_pParameterPages->currentWidget();
        const std::string values = TextFit::cutWidestValues(page).join(QStringLiteral("; ")).toStdString();
        for (const std::string& fault : {unfitLabels(page), crowdedLabels(page), values})
            if (!fault.empty())
                faults += pp->Catalogue().Entry(i).record.Kernel.toStdString() + ": " + fault + "\n";
    }
    return faults;
}

// Visible widgets of a page that reach past the left or right edge of the
// view that shows the page.
std::string clippedWidgets(QWidget* page, QWidget* view)
{
    QStringList faults;
    const int left = view->mapToGlobal(QPoint(0, 0)).x();
    const int right = left + view->width();
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page) || widget->width() <= 0)
            continue;
        const int x = widget->mapToGlobal(QPoint(0, 0)).x();
        if (x < left || x + widget->width() > right)
            faults << QStringLiteral("%1 \"%2\" at %3..%4 of %5..%6")
                          .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                          .arg(x)
                          .arg(x + widget->width())
                          .arg(left)
                          .arg(right);
    }
    return faults.join(QStringLiteral("; ")).toStdString();
}

void click(QWidget* widget, QPoint at = {})
{
    const QPoint p = at.isNull() ? widget->rect().center() : at;
    AppTest::sendMouse(widget, QEvent::MouseButtonPress, p, Qt::LeftButton);
    AppTest::sendMouse(widget, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

struct SLanguage
{
    const char* locale;
    const char* search;    // part of the sharpeners' names
};

using Look = std::function<void(QWidget*)>;

// A window or a state of one that the user brings up, named in the findings:
// `show` brings it up and hands it to the look.
struct SShown
{
    const char* name;
    std::function<void(HDRMainWindow&, const Look&)> show;
};

// The program as a user starts it in a language: the choice is in
// "language.ini", and the options load and install its catalogue before the
// main window is built.
class InterfaceLanguageTest : public AppTest::HomeTest, public ::testing::WithParamInterface<SLanguage>
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        ASSERT_NO_FATAL_FAILURE(AppTest::chooseLanguage(QString::fromLatin1(GetParam().locale)));
        ASSERT_TRUE(m_Catalogue.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_%1.qm")
                                         .arg(QLatin1String(GetParam().locale))));
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        window->m_sProgramTextureFolder = window->m_sUserFolder + "no-program-textures/";
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        if (COptions* options = COptions::getInstancePtr())
            options->removeTranslators();
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // The windows are laid out for a desktop screen; on a smaller one (the
    // off-screen platform's) they are squeezed below their sizes. Empty
    // where the screen is large enough, else why the test is skipped.
    static std::string smallScreen()
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        if (screen.width() >= 1280 && screen.height() >= 800)
            return std::string();
        return "needs a screen of 1280 x 800 or more, this one is " + std::to_string(screen.width()) + " x " +
               std::to_string(screen.height()) + " (InterfaceLanguagesOnXvfb runs it on one)";
    }
    // The modal window the entry opens: `work` readies it and hands it to
    // the look (without one it is looked at as it opens), then it is closed
    // with its close button. The RAW adjust window takes no input while it
    // computes its preview (it ignores its close button too), so it is
    // worked, looked at and closed once it is idle, as a user sees it.
    static std::function<void(HDRMainWindow&, const Look&)> modalWindow(
        QAction* entry, std::function<void(QWidget*, const Look&)> work = nullptr)
    {
        return [entry, work](HDRMainWindow&, const Look& look) {
            AppTest::ModalScript script;
            script.then([&](QWidget* shown) {
                const auto idle = [shown] {
                    if (auto* raw = qobject_cast<CRawModule*>(shown)) {
                        EXPECT_TRUE(RawAdjust::waitUntilIdle(*raw)) << RawAdjust::busyParts(*raw).toStdString();
                    }
                };
                idle();
                if (work)
                    work(shown, look);
                else
                    look(shown);
                idle();
                shown->close();
                return true;
            });
            entry->trigger();
            EXPECT_TRUE(script.finished()) << entry->text().toStdString() << " opened no window";
        };
    }
    // The options' export tab, clicked, with the exported files going to
    // the pictures' folders, which shows the file-name row; null when the
    // window is not the options.
    static HDROptionsWindow* showExportNames(QWidget* shown)
    {
        auto* options = qobject_cast<HDROptionsWindow*>(shown);
        if (!options)
            return nullptr;
        TextFit::clickTab(options->m_pTabWidget->tabBar(), 1);
        TextFit::settle();
        if (!options->m_pUseOriginalPathCheckBox->isChecked())
            click(options->m_pUseOriginalPathCheckBox);
        return options;
    }
    // The batch entry as the user takes it: the RAW loading options it shows
    // first are closed, then `step` works the batch window until it returns
    // true, and the window is closed.
    static void runBatchEntry(HDRMainWindow& main, const std::function<bool(HDRBatchWindow*)>& step)
    {
        AppTest::ModalScript script;
        script
            .then([](QWidget* shown) {
                if (!qobject_cast<HDRRAWDevelopmentWindow*>(shown))
                    return false;
                shown->close();
                return true;
            })
            .then([&](QWidget* shown) {
                auto* batch = qobject_cast<HDRBatchWindow*>(shown);
                if (!batch || !step(batch))
                    return false;
                shown->close();
                return true;
            });
        main.batchProcessingAct->trigger();
        EXPECT_TRUE(script.finished()) << "the batch entry opened no batch window";
    }
    // The program closed and started again on the same user folder, the
    // photo opened anew.
    void startAgain()
    {
        window.reset();
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        window->m_sProgramTextureFolder = window->m_sUserFolder + "no-program-textures/";
        openPhoto();
    }
    // The test photo opened in the shown window, as the user opens it.
    void openPhoto()
    {
        const QString path = AppTest::photoPath();
        ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
        window->show();
        window->loadImage(path);
        ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    }

    // Works the modal window of type T that the next command opens, from
    // inside its own event loop: step runs every 20 ms with it until it
    // returns true or 20 seconds have passed, then the window is closed.
    // The timer returned polls until then.
    template<class T>
    static std::unique_ptr<QTimer> workModal(std::function<bool(T*)> step)
    {
        auto poll = std::make_unique<QTimer>();
        poll->setInterval(20);
        auto waited = std::make_shared<QElapsedTimer>();
        QTimer* timer = poll.get();
        QObject::connect(timer, &QTimer::timeout, [timer, waited, step] {
            auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!modal)
                return;
            if (!waited->isValid())
                waited->start();
            if (step(modal) || waited->elapsed() > 20000) {
                timer->stop();
                modal->reject();
            }
        });
        poll->start();
        return poll;
    }

    void expectTextsAtTheirWidestToFit();

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
    // The same catalogue, to tell a text that has a translation from one
    // that has none.
    QTranslator m_Catalogue;
};

} // namespace

TEST_P(InterfaceLanguageTest, TheEditingDocksShowTranslatedTextsThatFit)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;

    // The tiles name each preset by its category and name, both translated.
    HDRPresetsDockWidget* presets = w.m_pPresetsDockWidget;
    ASSERT_GT(presets->PresetCount(), 0);
    for (int i = 0; i < presets->PresetCount(); ++i) {
        HDRPresetGroupBox* tile = presets->GetPresetGroupBox(static_cast<unsigned>(i));
        const CPostProcessing& chain = *tile->m_pPostProcessing;
        const QString name = m_Catalogue.translate("PPPreset", chain.m_strDisplayName.toUtf8().constData());
        EXPECT_FALSE(name.isEmpty()) << "untranslated preset " << chain.m_strDisplayName.toStdString();
        EXPECT_TRUE(tile->title().endsWith(name)) << tile->title().toStdString() << " / " << name.toStdString();
    }

    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    pp->raise();
    click(pp->m_pExpertButton);
    ASSERT_TRUE(pp->m_pExpertButton->isChecked());

    // The search field matches the names as shown: all three sharpeners.
    QListWidget* list = pp->m_pPostProcessListWidget;
    type(pp->m_pFilterSearchLineEdit, QString::fromLatin1(GetParam().search));
    QStringList found;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            found << list->item(row)->text();
    for (const char* kernel : {"MP_calcPixelSharpen", "MP_calcPixelHDLumSharpen", "MP_calcPixelMaskHDLumSharpen"})
        EXPECT_TRUE(found.contains(AppTest::catalogueListItem(list, QString::fromLatin1(kernel))->text()))
            << kernel << " not found among " << found.join(", ").toStdString();
    pp->m_pFilterSearchLineEdit->clear();

    // French names say what the effect does, spelt as French spells it; none
    // stays the untranslated name.
    if (QLatin1String(GetParam().locale) == QLatin1String("fr_FR")) {
        const std::pair<const char*, const char*> untranslated[] = {
            {"MP_calcPixelAirbag", "Airbag"}, {"MP_calcPixelSinCity", "Sin City"}};
        for (const auto& [kernel, source] : untranslated) {
            QListWidgetItem* item = AppTest::catalogueListItem(list, QString::fromLatin1(kernel));
            ASSERT_NE(item, nullptr) << kernel;
            EXPECT_FALSE(item->text().startsWith(QString::fromLatin1(source))) << item->text().toStdString();
        }
        EXPECT_EQ(AppTest::catalogueListItem(list, QStringLiteral("MP_calcPixelVignette"))->text(),
                  QStringLiteral("Vignettage"));
    }

    // Hovering an operator shows its description.
    QListWidgetItem* lightShadow = AppTest::catalogueListItem(list, QStringLiteral("MP_calcPixelLightShadow"));
    ASSERT_NE(lightShadow, nullptr);
    EXPECT_EQ(lightShadow->text(), catalogueText("Licht/Schatten anpassen"));
    EXPECT_NE(lightShadow->text(), QStringLiteral("Licht/Schatten anpassen"));
    emit list->itemEntered(lightShadow);
    EXPECT_TRUE(list->toolTip().contains(catalogueText("tooltip MP_calcPixelLightShadow")));
    EXPECT_FALSE(list->toolTip().contains(QStringLiteral("tooltip "))) << list->toolTip().toStdString();

    // Every page of the catalogue: its texts fit.
    EXPECT_EQ(catalogueFaults(pp), "");

    // Operators with long texts, added by the user: the chain list, the page
    // of each and its tool tips are translated.
    const char* const kernels[] = {"MP_calcPixelLightShadow", "MP_calcPixelBalanceRGBShadowLight",
                                   "MP_calcPixelWaveDistort", "MP_calcPixelTiltShift",
                                   "MP_calcPixelStructureFirework", "MP_calcPixelVignette"};
    for (const char* kernel : kernels)
        AppTest::addByDoubleClick(pp, QString::fromLatin1(kernel));
    QListWidget* chain = pp->m_pFilterStackList;
    const int first = chain->count() - static_cast<int>(std::size(kernels));
    ASSERT_GE(first, 0);
    for (int k = 0; k < static_cast<int>(std::size(kernels)); ++k) {
        SCOPED_TRACE(kernels[k]);
        QListWidgetItem* row = chain->item(first + k);
        EXPECT_EQ(row->text(), AppTest::catalogueListItem(list, QString::fromLatin1(kernels[k]))->text());
        click(chain->viewport(), chain->visualItemRect(row).center());
        QCoreApplication::processEvents();
        QWidget* page = pp->m_pParameterPages->currentWidget();
        ASSERT_NE(page, nullptr);
        for (HDRSlider* slider : page->findChildren<HDRSlider*>()) {
            if (!slider->isVisibleTo(page))
                continue;
            EXPECT_FALSE(slider->toolTip().contains(QStringLiteral("tooltip "))) << slider->toolTip().toStdString();
        }
        EXPECT_EQ(unfitLabels(page), "");
        EXPECT_EQ(crowdedLabels(page), "");
        if (auto* area = pp->findChild<QScrollArea*>())
            EXPECT_EQ(clippedWidgets(page, area->viewport()), "");
    }
    const QStringList labels = {catalogueText("Lichter abschneiden"), catalogueText("Schatten abschneiden")};
    click(chain->viewport(), chain->visualItemRect(chain->item(first)).center());
    QStringList shown;
    for (QLabel* label : pp->m_pParameterPages->currentWidget()->findChildren<QLabel*>())
        shown << label->text();
    for (const QString& label : labels) {
        EXPECT_TRUE(shown.contains(label)) << label.toStdString();
        EXPECT_NE(label, QStringLiteral("Lichter abschneiden"));
    }

    const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        click(chain->viewport(), chain->visualItemRect(chain->item(first)).center());
        // The chain list with the parameter page below it.
        if (auto* area = pp->findChild<QScrollArea*>())
            area->verticalScrollBar()->setValue(pp->m_pFilterStackGroup->mapTo(area->widget(), QPoint()).y() - 8);
        QCoreApplication::processEvents();
        const QString file = screenshot.left(screenshot.lastIndexOf('.')) + QLatin1Char('-') +
                             QLatin1String(GetParam().locale).left(2) + screenshot.mid(screenshot.lastIndexOf('.'));
        EXPECT_TRUE(w.grab().save(file));
    }

    // The zoom slider of the tool bar, laid out where the tool bar shows (on
    // an X server; see InterfaceLanguagesOnXvfb).
    if (HDRSlider* zoom = w.m_pImagePreview->m_pZoomSlider; zoom->isVisible()) {
        EXPECT_EQ(unfitLabels(zoom), "");
        EXPECT_EQ(crowdedLabels(zoom), "");
    }

    // The dock's own rows and the batch window's fit too (leaving the batch
    // window starts a new project).
    EXPECT_EQ(unfitLabels(pp), "");
    HDRMainWindow::s_BatchWindowRun = [](HDRBatchWindow& batch) {
        batch.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(unfitLabels(&batch), "");
        batch.hide();
    };
    w.RunBatchWindow(0, 0);
    HDRMainWindow::s_BatchWindowRun = nullptr;
}

// Every window a user opens from the menus and the tool bar, with a photo
// with a long camera name loaded and the pointer over it, and every tab of
// those windows: no text is cut, elided or runs into another.
TEST_P(InterfaceLanguageTest, EveryWindowShowsItsTextsWholeAndApart)
{
    if (const std::string why = smallScreen(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    const auto modal = [](QAction* entry) { return modalWindow(entry); };
    // A dock the entry shows.
    const auto dock = [](QAction* entry, QWidget* shown) {
        return [entry, shown](HDRMainWindow&, const Look& look) {
            if (!shown->isVisible())
                entry->trigger();
            TextFit::settle();
            ASSERT_TRUE(shown->isVisible()) << entry->text().toStdString();
            look(shown);
        };
    };
    const SShown windows[] = {
        {"main window with the pointer over the photo",
         [](HDRMainWindow& main, const Look& look) {
             QWidget* canvas = main.m_pImagePreview->m_pPreviewLabel;
             AppTest::sendMouse(canvas, QEvent::MouseMove, canvas->rect().center(), Qt::NoButton);
             ASSERT_FALSE(main.m_pImagePreview->m_pStatusExifLabel->text().isEmpty());
             look(&main);
         }},
        // The prefix row of the export tab shows while its files go to the
        // pictures' folder.
        // Widened to the screen, as a user makes room for the whole tool bar.
        {"main window as wide as the screen",
         [](HDRMainWindow& main, const Look& look) {
             const QRect screen = main.screen()->availableGeometry();
             if (screen.width() > main.width())
                 main.resize(screen.width(), main.height());
             TextFit::settle();
             QWidget* canvas = main.m_pImagePreview->m_pPreviewLabel;
             AppTest::sendMouse(canvas, QEvent::MouseMove, canvas->rect().center(), Qt::NoButton);
             look(&main);
         }},
        {"options",
         [&](HDRMainWindow& main, const Look& look) {
             modal(main.propertiesAct)(main, [&](QWidget* shown) {
                 HDROptionsWindow* options = showExportNames(shown);
                 ASSERT_NE(options, nullptr);
                 ASSERT_TRUE(options->m_pExportPrefixLabel->isVisible());
                 TextFit::clickTab(options->m_pTabWidget->tabBar(), 0);
                 look(shown);
             });
         }},
        {"history browser", modal(w.historyShowAct)},
        {"timeline",
         [](HDRMainWindow& main, const Look& look) {
             main.setUndoAct->trigger();
             TextFit::settle();
             if (!main.m_pTimelineDock->isVisible())
                 main.timelineWindowAct->trigger();
             look(main.m_pTimelineDock);
         }},
        {"compare dock", dock(w.compareWindowAct, w.m_pCompareDock)},
        {"information dock", dock(w.showInfoAct, w.m_pInfoDockWidget)},
        {"EXIF dock", dock(w.showExifAct, w.m_pExifDock)},
        {"histogram dock", dock(w.showHistogramMenuAct, w.m_pHistogramDock)},
        {"crop window before saving", modal(w.saveResultImageAct)},
        {"artificial exposure series", modal(w.createExposureSeriesAct)},
        {"panorama viewer", modal(w.panoramaViewAct)},
        {"RAW adjust", modal(w.rawModuleAct)},
        {"RAW loading options", modal(w.rawDevelopmentAct)},
        {"supported cameras", modal(w.rawformatWindowAct)},
        {"keyboard shortcuts", modal(w.shortcutWindowAct)},
        {"benchmark", modal(w.benchmarkAct)},
        {"about", modal(w.aboutAct)},
        {"addon information", modal(w.infoAddonAct)},
        {"welcome",
         [](HDRMainWindow& main, const Look& look) {
             main.showWelcomeWindow();
             look(main.m_pWelcomeWindow);
             main.m_pWelcomeWindow->close();
         }},
        // Both leave the photo for a new project. The batch entry shows the
        // RAW loading options first (looked at in their own row above).
        {"batch processing",
         [](HDRMainWindow& main, const Look& look) {
             runBatchEntry(main, [&](HDRBatchWindow* batch) {
                 look(batch);
                 return true;
             });
         }},
        {"image browser", modal(w.exposureSeriesBrowseAct)},
    };
    for (const SShown& row : windows) {
        SCOPED_TRACE(row.name);
        bool seen = false;
        row.show(w, [&](QWidget* shown) {
            seen = true;
            EXPECT_EQ(TextFit::windowFaults(shown, QString::fromLatin1(row.name)).join(QLatin1Char('\n')).toStdString(),
                      "");
        });
        EXPECT_TRUE(seen);
    }
}

// The font sizes of the view menu widen headings and value boxes: in the
// states that show such a text at its widest (a count of every operator, a
// five-digit colour temperature, every value box of the catalogue's pages
// at the ends of its range, a full blend, a typed file-name prefix), no
// text of the window is cut, and no row of an operator page covers the
// page's title, at the size a new user starts with and at the largest,
// chosen from the menu and at the next start.
void InterfaceLanguageTest::expectTextsAtTheirWidestToFit()
{
    if (const std::string why = smallScreen(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    const auto typeInto = [](QWidget* field, const QString& text) {
        click(field);
        AppTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        AppTest::keyClicks(field, text);
        AppTest::keyClick(field, Qt::Key_Return);
    };
    // Built for the window of each start.
    const auto statesOf = [&](HDRMainWindow& w) -> std::vector<SShown> {
        return {
            {"the finishing panels",
             [](HDRMainWindow& main, const Look& look) {
                 HDRPostProcessingDockWidget* pp = main.m_pPostProcessingDockWidget;
                 click(pp->m_pFinalizeButton);
                 TextFit::settle();
                 look(pp);
             }},
            {"the expert lists with every operator shown, and an operator's blend at 100 %",
             [](HDRMainWindow& main, const Look& look) {
                 HDRPostProcessingDockWidget* pp = main.m_pPostProcessingDockWidget;
                 click(pp->m_pExpertButton);
                 ASSERT_TRUE(pp->m_pExpertButton->isChecked());
                 AppTest::addByDoubleClick(pp, QStringLiteral("MP_calcPixelColorVibrance"));
                 QListWidget* chain = pp->m_pFilterStackList;
                 ASSERT_GT(chain->count(), 0);
                 click(chain->viewport(), chain->visualItemRect(chain->item(chain->count() - 1)).center());
                 TextFit::settle();
                 QLabel* header = pp->m_pPostProcessCollapsible->TitleLabel();
                 const QString counts = QStringLiteral(" (%1/%1)").arg(pp->m_pPostProcessListWidget->count());
                 EXPECT_TRUE(header->text().endsWith(counts)) << header->text().toStdString();
                 EXPECT_TRUE(header->isVisible());
                 QDoubleSpinBox* blend = nullptr;
                 for (QDoubleSpinBox* box : pp->m_pParameterPages->currentWidget()->findChildren<QDoubleSpinBox*>())
                     if (box->isVisible() && box->text() == QStringLiteral("100%"))
                         blend = box;
                 ASSERT_NE(blend, nullptr);
                 // Scrolled to the list's header, then down to the page, as the
                 // user scrolls the dock.
                 auto* area = pp->findChild<QScrollArea*>();
                 ASSERT_NE(area, nullptr);
                 area->ensureWidgetVisible(header, 0, 0);
                 look(pp);
                 area->ensureWidgetVisible(blend, 0, 0);
                 look(pp);
             }},
            // A page's title grows with the font; no row may come up over it.
            {"every operator page of the catalogue",
             [](HDRMainWindow& main, const Look& look) {
                 HDRPostProcessingDockWidget* pp = main.m_pPostProcessingDockWidget;
                 if (!pp->m_pExpertButton->isChecked())
                     click(pp->m_pExpertButton);
                 ASSERT_TRUE(pp->m_pExpertButton->isChecked());
                 EXPECT_EQ(catalogueFaults(pp), "");
                 look(pp);
             }},
            // The value typed back at the end leaves the profile as it was, so
            // that closing asks nothing.
            {"RAW adjust with a colour temperature of 10796 K",
             modalWindow(w.rawModuleAct,
                         [&](QWidget* shown, const Look& look) {
                             CRawModuleSlider* temperature = nullptr;
                             for (CRawModuleSlider* slider : shown->findChildren<CRawModuleSlider*>())
                                 if (slider->m_Desc.eValue == SRawModuleData::eWHITEBALANCE_TEMPERATURE)
                                     temperature = slider;
                             ASSERT_NE(temperature, nullptr);
                             auto* raw = qobject_cast<CRawModule*>(shown);
                             ASSERT_NE(raw, nullptr);
                             for (QWidget* up = temperature; up; up = up->parentWidget())
                                 if (auto* section = qobject_cast<HDRCollapsible*>(up); section && !section->IsOpened())
                                     click(section->Header());
                             GUI::CSpinBoxExt* field = temperature->SpinBox();
                             ASSERT_TRUE(TestSupport::waitUntil([field] { return field->isVisible(); }));
                             // Each value is typed once the window takes
                             // keys, and is taken when the slider has it and
                             // the new preview is done.
                             const auto typeValue = [&](const QString& text, int value) {
                                 if (!RawAdjust::waitUntilIdle(*raw))
                                     return "busy before typing: " + RawAdjust::busyParts(*raw).toStdString();
                                 typeInto(field, text);
                                 if (!TestSupport::waitUntil([&] { return temperature->GetValue() == value; }))
                                     return "the slider is at " + std::to_string(temperature->GetValue()) + " after \"" +
                                            field->text().toStdString() + "\"";
                                 if (!RawAdjust::waitUntilIdle(*raw))
                                     return "busy after typing: " + RawAdjust::busyParts(*raw).toStdString();
                                 return std::string();
                             };
                             const QString before = field->text();
                             const int original = temperature->GetValue();
                             ASSERT_EQ(typeValue(QStringLiteral("10796"), 10796), "");
                             EXPECT_EQ(field->text(), QStringLiteral("10796"));
                             look(shown);
                             ASSERT_EQ(typeValue(before, original), "");
                         })},
            {"the export tab's file name for a typed prefix",
             modalWindow(w.propertiesAct,
                         [&](QWidget* shown, const Look& look) {
                             HDROptionsWindow* options = showExportNames(shown);
                             ASSERT_NE(options, nullptr);
                             typeInto(options->m_pExportPrefixLineEdit, QStringLiteral("Export"));
                             EXPECT_TRUE(TestSupport::waitUntil([options] {
                                 return options->m_pExportFileNameLabel->text().contains(QStringLiteral("Export_"));
                             })) << options->m_pExportFileNameLabel->text().toStdString();
                             look(shown);
                         })},
        };
    };
    const auto lookAtEveryState = [&](const std::string& when) {
        for (const SShown& state : statesOf(*window)) {
            SCOPED_TRACE(std::string(state.name) + ", " + when);
            bool seen = false;
            state.show(*window, [&](QWidget* shown) {
                seen = true;
                TextFit::settle();
                EXPECT_EQ(TextFit::cutTexts(shown).join(QLatin1Char('\n')).toStdString(), "");
            });
            EXPECT_TRUE(seen);
        }
    };
    ASSERT_TRUE(window->fontSizeAct[1]->isChecked());
    lookAtEveryState("the size a new user starts with");
    ASSERT_TRUE(Input::chooseFromMenuBar(
        window->menuBar(), {window->viewMenu->menuAction(), window->fontSizeMenu->menuAction(), window->fontSizeAct[2]}));
    ASSERT_TRUE(window->fontSizeAct[2]->isChecked());
    lookAtEveryState("the largest size chosen from the menu");
    // Section titles take the size the program starts with.
    ASSERT_NO_FATAL_FAILURE(startAgain());
    ASSERT_TRUE(window->fontSizeAct[2]->isChecked());
    lookAtEveryState("the largest size at the next start");
}

TEST_P(InterfaceLanguageTest, TextsAtTheirWidestFitAtTheDefaultAndTheLargestFontSize)
{
    expectTextsAtTheirWidestToFit();
}

namespace {

// German, the language the texts are written in, with its own long words.
class SourceLanguageTest : public InterfaceLanguageTest
{
};

} // namespace

TEST_P(SourceLanguageTest, TextsAtTheirWidestFitAtTheDefaultAndTheLargestFontSize)
{
    expectTextsAtTheirWidestToFit();
}

INSTANTIATE_TEST_SUITE_P(German, SourceLanguageTest, ::testing::Values(SLanguage{"de_DE", "schärf"}),
                         [](const ::testing::TestParamInfo<SLanguage>& info) {
                             return std::string(info.param.locale);
                         });

// The batch window counts the pictures of its list as the interface language
// writes a count: French puts a space before the colon.
TEST_P(InterfaceLanguageTest, TheBatchWindowCountsItsPicturesAsTheLanguageWritesIt)
{
    const QString folder = home() + QStringLiteral("/pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"IMG_0001.JPG", "IMG_0002.JPG"})
        ASSERT_EQ(QProcess::execute("convert", {"-size", "600x500", "gradient:gray-white", folder + "/" + name}), 0)
            << "ImageMagick is needed";
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    HDRBatchWindow::s_DirectoryQuestion = [&](const QString&, const QString&) { return folder; };
    QString title;
    bool chosen = false;
    runBatchEntry(w, [&](HDRBatchWindow* batch) {
        if (!chosen) {
            chosen = true;
            click(batch->m_pSourceButton);
            return false;
        }
        if (batch->m_bLoading || !batch->m_bPreviewsReady)
            return false;
        title = batch->m_pImagesGroupBox->title();
        return true;
    });
    HDRBatchWindow::s_DirectoryQuestion = nullptr;
    ASSERT_FALSE(title.isEmpty()) << "the batch window showed no scanned pictures";
    const bool french = QLatin1String(GetParam().locale) == QLatin1String("fr_FR");
    EXPECT_EQ(title.toStdString(), french ? "Images : 2" : "Pictures: 2");
}

// The start text (the welcome window's; the docks show the start picture)
// tells a new user where to begin: every menu path it names in bold
// ("File > Projects... > Open project...") leads to an entry of the window's
// menu bar in the interface's language, with its key.
TEST_P(InterfaceLanguageTest, TheStartPageNamesTheMenuEntriesThatExist)
{
    HDRMainWindow& w = *window;
    const QString start = w.m_pWelcomeWindow->Text();
    QTextDocument page;
    page.setHtml(start);
    const QString text = page.toPlainText();
    const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"));
    QStringList paths;
    for (auto m = bold.globalMatch(start); m.hasNext();) {
        QTextDocument part;
        part.setHtml(m.next().captured(1));
        if (part.toPlainText().contains(QStringLiteral(" > ")))
            paths << part.toPlainText();
    }
    ASSERT_GE(paths.size(), 2) << text.toStdString();
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QStringList steps = path.split(QStringLiteral(" > "));
        QList<QAction*> entries = w.menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& step : steps) {
            found = nullptr;
            for (QAction* a : entries)
                if (QString(a->text()).remove(QLatin1Char('&')) == step)
                    found = a;
            ASSERT_NE(found, nullptr) << "no menu entry \"" << step.toStdString() << "\"";
            if (found->menu())
                entries = found->menu()->actions();
        }
        EXPECT_EQ(found->menu(), nullptr) << "the path ends in a menu, not a command";
        // The key the page names beside the entry is the entry's own.
        const QString key = found->shortcut().toString(QKeySequence::NativeText);
        EXPECT_FALSE(key.isEmpty());
        EXPECT_TRUE(text.contains(path + QStringLiteral(" (") + key + QLatin1Char(')')))
            << key.toStdString() << " in " << text.toStdString();
    }
}

// Qt's own windows speak the interface language too: the open dialog's
// buttons and labels come from Qt's catalogue of that language.
TEST_P(InterfaceLanguageTest, TheOpenDialogSpeaksTheInterfaceLanguage)
{
    HDRMainWindow& w = *window;
    w.show();
    QStringList seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
            if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
                seen << QString(cancel->text()).remove(QLatin1Char('&'));
        for (QLabel* label : dialog->findChildren<QLabel*>())
            seen << QString(label->text()).remove(QLatin1Char('&'));
        dialog->reject();
    });
    poll.start();
    w.loadImageAct->trigger();
    ASSERT_FALSE(seen.isEmpty()) << "no open dialog";
    const bool french = QLatin1String(GetParam().locale) == QLatin1String("fr_FR");
    EXPECT_EQ(seen.first(), french ? QStringLiteral("Annuler") : QStringLiteral("Cancel")) << seen.join(" | ").toStdString();
    EXPECT_EQ(seen.contains(QStringLiteral("Look in:")), !french) << seen.join(" | ").toStdString();
}

// An undo point is named in the timeline by its date and time in the forms
// of the interface language, not in Qt's fixed English text form.
TEST_P(InterfaceLanguageTest, TheTimelineDatesItsPointsInTheInterfaceLanguage)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    // The point is dated by the clock as it is set: at midnight that may be
    // the day after the one read before it.
    const QDate before = QDate::currentDate();
    w.setUndoAct->trigger();
    const QDate after = QDate::currentDate();
    QStringList titles;
    for (QGroupBox* frame : w.m_pTimelineDock->findChildren<QGroupBox*>())
        titles << frame->title();
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    const auto datedOn = [&](const QDate& day) {
        const QString date = locale.toString(day, QLocale::ShortFormat) + QStringLiteral(" - ");
        return std::any_of(titles.begin(), titles.end(), [&](const QString& t) { return t.startsWith(date); });
    };
    ASSERT_TRUE(datedOn(before) || datedOn(after))
        << locale.toString(before, QLocale::ShortFormat).toStdString() << " in " << titles.join(" | ").toStdString();
    for (const QDate& day : {before, after})
        EXPECT_FALSE(titles.join(" ").contains(QLocale::c().toString(day, QStringLiteral("ddd MMM"))))
            << titles.join(" | ").toStdString();
}

// The open dialog's list of files writes its types, sizes and dates in the
// interface language, whatever the system's: Qt's dialog takes its sizes and
// dates from the system locale, and its French catalogue has no name for a
// folder.
TEST_P(InterfaceLanguageTest, TheOpenDialogListsFilesInTheInterfaceLanguage)
{
    const bool french = QLatin1String(GetParam().locale) == QLatin1String("fr_FR");
    struct SColumns
    {
        const char* folderType;
        const char* textType;
        const char* textSize;
    };
    const SColumns expected = french ? SColumns{"Dossier", "document texte brut", "1,50 Kio"}
                                     : SColumns{"Folder", "plain text document", "1.50 KiB"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("Holiday"));
    QFile notes(folder.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write(QByteArray(1536, 'a'));
    ASSERT_TRUE(notes.flush());
    const QDateTime written(QDate(2026, 3, 5), QTime(14, 7));
    ASSERT_TRUE(notes.setFileTime(written, QFileDevice::FileModificationTime));
    notes.close();

    HDRMainWindow& w = *window;
    w.show();
    QMap<QString, QStringList> rows;
    bool opened = false;
    const auto poll = workModal<QFileDialog>([&](QFileDialog* dialog) {
        if (!opened) {
            // The user goes to the folder.
            opened = true;
            dialog->setDirectory(folder.path());
            return false;
        }
        QTreeView* list = dialog->findChild<QTreeView*>();
        if (!list)
            return true;
        QAbstractItemModel* model = list->model();
        rows.clear();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            QStringList columns;
            for (int column = 0; column < 4; ++column)
                columns << model->index(row, column, list->rootIndex()).data().toString();
            rows[columns.first()] = columns;
        }
        // The types arrive once the dialog has read the folder.
        return rows.size() == 2 && !rows.value("Holiday").value(2).isEmpty() &&
               !rows.value("notes.txt").value(2).isEmpty();
    });
    w.loadImageAct->trigger();
    ASSERT_TRUE(opened) << "no open dialog";
    ASSERT_EQ(rows.size(), 2) << QStringList(rows.keys()).join(" | ").toStdString();
    const QString date = QLocale(QString::fromLatin1(GetParam().locale)).toString(written, QLocale::ShortFormat);
    EXPECT_EQ(rows["Holiday"].value(2).toStdString(), expected.folderType);
    EXPECT_EQ(rows["notes.txt"].value(2).toStdString(), expected.textType);
    EXPECT_EQ(rows["notes.txt"].value(1).toStdString(), expected.textSize);
    EXPECT_EQ(rows["notes.txt"].value(3).toStdString(), date.toStdString())
        << "the day the file was written, as the language writes it";
}

// The history browser tells when the entry under the pointer was added in
// the interface language's words and forms, and the entry file keeps its
// day and time in them too.
TEST_P(InterfaceLanguageTest, TheHistoryBrowserDatesItsEntriesInTheInterfaceLanguage)
{
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    const bool french = QLatin1String(GetParam().locale) == QLatin1String("fr_FR");
    const QDate before = QDate::currentDate();
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    const QDate after = QDate::currentDate();
    HDRMainWindow& w = *window;
    QString added;
    bool pointed = false;
    const auto poll = workModal<HDRHistoryView>([&](HDRHistoryView* view) {
        if (!pointed) {
            // The pointer rests on the middle of the carousel.
            pointed = true;
            QCoreApplication::processEvents();
            AppTest::sendMouse(view->m_pViewArea->viewport(), QEvent::MouseMove,
                               QPoint(view->m_iViewWidth / 2, view->m_iViewHeight / 2 + 10), Qt::NoButton);
            return false;
        }
        if (!view->m_strHoveredEntry.isEmpty())
            added = view->EntryLines(view->m_strHoveredEntry, 0, 1).last().text;
        return !added.isEmpty();
    });
    w.historyShowAct->trigger();
    ASSERT_FALSE(added.isEmpty()) << "no entry under the pointer";
    const QString label = french ? QStringLiteral("Ajouté : ") : QStringLiteral("Added: ");
    const auto day = [&](QDate d) { return locale.toString(d, QLocale::LongFormat); };
    EXPECT_TRUE(added.startsWith(label + day(before) + ", ") || added.startsWith(label + day(after) + ", "))
        << added.toStdString() << " / " << day(before).toStdString();

    const QJsonObject ini = TestSupport::readIniWithPython(w.History().EntryPath(w.History().GetHistoryIndex()));
    // Qt's INI form quotes a text with a comma.
    QString stored = ini.value("General").toObject().value("Date").toString();
    if (stored.size() > 1 && stored.startsWith('"') && stored.endsWith('"'))
        stored = stored.mid(1, stored.size() - 2);
    EXPECT_TRUE(stored == day(before) || stored == day(after)) << stored.toStdString();
}

// The timeline's title gives the undo points' disk use and the free space in
// the interface language's unit and decimal sign ("0,02 Go" in French), as
// the options window gives its free-space limit.
TEST_P(InterfaceLanguageTest, TheTimelineGivesSizesInTheInterfaceLanguage)
{
    const bool french = QLatin1String(GetParam().locale) == QLatin1String("fr_FR");
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    w.setUndoAct->trigger();
    const QString title = w.m_pTimelineDock->windowTitle();
    // Digits grouped by the language's separator (a narrow space in French).
    const QString number = french ? QStringLiteral("\\d[\\d\\x{202F}\\x{00A0} ]*,\\d\\d") : QStringLiteral("\\d[\\d,]*\\.\\d\\d");
    const QString unit = french ? QStringLiteral(" Go") : QStringLiteral(" GB");
    const QString available = french ? QStringLiteral("disponibles") : QStringLiteral("available");
    const QRegularExpression sizes(QStringLiteral(" - %1%2 \\(%1%2 %3\\)$").arg(number, unit, available));
    EXPECT_TRUE(sizes.match(title).hasMatch()) << title.toStdString();
    EXPECT_EQ(w.m_pOptionsWindow->m_pUndoSafetyMemSpinBox->suffix(), unit);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, InterfaceLanguageTest,
                         ::testing::Values(SLanguage{"en_GB", "sharp"}, SLanguage{"fr_FR", "nett"}),
                         [](const ::testing::TestParamInfo<SLanguage>& info) {
                             return std::string(info.param.locale);
                         });

namespace {

using AppTest::waitUntil;

// The dock's panels laid out anew after a change of their texts' size: the
// column keeps the size its layout asks for.
bool laidOut(HDRPostProcessingDockWidget* pp)
{
    auto* area = pp->findChild<QScrollArea*>();
    return area && area->widget() && area->widget()->layout() &&
           waitUntil([&] { return area->widget()->size() == area->widget()->layout()->sizeHint(); });
}

// The dock scrolled so that `widget` shows, as the user scrolls it there.
bool scrolledTo(HDRPostProcessingDockWidget* pp, QWidget* widget, QPoint at = {})
{
    auto* area = pp->findChild<QScrollArea*>();
    if (!area)
        return false;
    const QPoint in = widget->mapTo(area->widget(), at.isNull() ? widget->rect().center() : at);
    area->ensureVisible(in.x(), in.y(), 0, widget->height() / 2 + 8);
    return waitUntil([&] { return TextFit::shownIn(widget, pp); });
}

// Every button of the finishing panels, each scrolled into view in turn:
// the texts it shows beside the others that are then in view and cut.
QStringList cutFinishingButtons(HDRPostProcessingDockWidget* pp)
{
    auto* area = pp->findChild<QScrollArea*>();
    QStringList faults;
    for (QAbstractButton* button : area->widget()->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(area->widget()) || button->text().trimmed().isEmpty())
            continue;
        if (!scrolledTo(pp, button)) {
            faults << QStringLiteral("not reached: ") + TextFit::quoted(button->text());
            continue;
        }
        for (const QString& fault : TextFit::cutTexts(pp))
            if (!faults.contains(fault))
                faults << fault;
    }
    return faults;
}

// The program in German as well as in the two other languages.
class EveryInterfaceLanguageTest : public InterfaceLanguageTest
{
};

} // namespace

// The finishing panels, scrolled through from the first button to the last,
// show every button's text whole, at the size a new user starts with and at
// the largest chosen from the view menu.
TEST_P(EveryInterfaceLanguageTest, EveryButtonOfTheFinishingPanelsShowsItsWholeText)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    ASSERT_TRUE(waitUntil([&] { return pp->isVisible(); }));
    Input::click(pp->m_pFinalizeButton);
    ASSERT_TRUE(pp->m_pFinalizeButton->isChecked());
    ASSERT_TRUE(laidOut(pp));
    ASSERT_TRUE(pp->m_pSelectivePainterOpenButton->isVisibleTo(pp));
    EXPECT_EQ(cutFinishingButtons(pp).join(QLatin1Char('\n')).toStdString(), "") << "the size a new user starts with";

    ASSERT_TRUE(Input::chooseFromMenuBar(
        w.menuBar(), {w.viewMenu->menuAction(), w.fontSizeMenu->menuAction(), w.fontSizeAct[2]}));
    ASSERT_TRUE(w.fontSizeAct[2]->isChecked());
    ASSERT_TRUE(laidOut(pp));
    EXPECT_EQ(cutFinishingButtons(pp).join(QLatin1Char('\n')).toStdString(), "") << "the largest size";
}

// The chain list's right-click menu, over the first and the last row, over
// a row switched on and off, and below the rows: every entry in the words of
// the interface language, none a German word in English or French, and none
// the key that stands for its text in the catalogues.
TEST_P(EveryInterfaceLanguageTest, TheChainListMenuSpeaksTheInterfaceLanguage)
{
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    HDRMainWindow& w = *window;
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    ASSERT_TRUE(waitUntil([&] { return pp->isVisible(); }));
    Input::click(pp->m_pExpertButton);
    ASSERT_TRUE(pp->m_pExpertButton->isChecked());
    for (const char* kernel : {"MP_calcPixelLightShadow", "MP_calcPixelVignette"})
        AppTest::addByDoubleClick(pp, QString::fromLatin1(kernel));
    _QListWidget* chain = pp->m_pFilterStackList;
    ASSERT_GE(chain->count(), 2);

    // Each entry with the text it is written with.
    const std::pair<QAction*, const char*> entries[] = {
        {chain->m_pActivateAct, "aktivieren"},
        {chain->m_pDeactivateAct, "deaktivieren"},
        {chain->m_pFilterAllActivateAct, "m_pFilterAllActivateAct"},
        {chain->m_pFilterAllToggleAct, "m_pFilterAllToggleAct"},
        {chain->m_pFilterAllSingleAct, "m_pFilterAllSingleAct"},
        {chain->m_pFilterAllDeactivateAct, "m_pFilterAllDeactivateAct"},
        {chain->m_pCopyAct, "kopieren"},
        {chain->m_pResetAct, "zurücksetzen"},
        {chain->m_pToTopAct, "zum Listenanfang"},
        {chain->m_pToEndAct, "zum Listenende"},
        {chain->m_pRemoveAct, "entfernen"},
        {chain->m_pRemoveAllAct, "alle entfernen"},
    };
    QSet<QAction*> seen;
    QStringList faults;
    // The menu a right click at `at` opens, read and closed; `choose`, when
    // it is among its entries, is clicked instead of closing it.
    const auto menuAt = [&](QPoint at, QAction* choose = nullptr) {
        bool read = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (read || !menu)
                return;
            read = true;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                seen << a;
                const auto entry = std::find_if(std::begin(entries), std::end(entries),
                                                [a](const auto& e) { return e.first == a; });
                const QString source = entry == std::end(entries) ? QString() : QString::fromUtf8(entry->second);
                QString fault;
                if (a->text().isEmpty() || a->text().startsWith(QStringLiteral("m_p")))
                    fault = QStringLiteral("a key for its text: ") + a->text();
                else if (QLatin1String(GetParam().locale) != QLatin1String("de_DE") && a->text() == source)
                    fault = QStringLiteral("German: ") + a->text();
                if (!fault.isEmpty() && !faults.contains(fault))
                    faults << fault;
            }
            if (choose && menu->actions().contains(choose)) {
                Input::move(menu, menu->actionGeometry(choose).center());
                Input::click(menu, menu->actionGeometry(choose).center());
            } else {
                menu->close();
            }
        });
        watch.start(20);
        ASSERT_TRUE(scrolledTo(pp, chain->viewport(), at));
        Input::rightClick(chain->viewport(), at);
        ASSERT_TRUE(waitUntil([&] { return read && !QApplication::activePopupWidget(); })) << "no menu opened";
    };
    const auto rowAt = [&](int row) { return chain->visualItemRect(chain->item(row)).center(); };
    const int last = chain->count() - 1;
    ASSERT_NO_FATAL_FAILURE(menuAt(rowAt(0)));
    // The last row switched off and on again through its menu.
    const Qt::CheckState before = chain->item(last)->checkState();
    ASSERT_NO_FATAL_FAILURE(
        menuAt(rowAt(last), before == Qt::Checked ? chain->m_pDeactivateAct : chain->m_pActivateAct));
    ASSERT_TRUE(waitUntil([&] { return chain->item(last)->checkState() != before; }));
    ASSERT_NO_FATAL_FAILURE(
        menuAt(rowAt(last), before == Qt::Checked ? chain->m_pActivateAct : chain->m_pDeactivateAct));
    ASSERT_TRUE(waitUntil([&] { return chain->item(last)->checkState() == before; }));
    // Below the last row, where the list keeps one empty row.
    ASSERT_NO_FATAL_FAILURE(menuAt(QPoint(chain->viewport()->width() / 2, chain->viewport()->height() - 6)));

    for (const auto& [action, source] : entries)
        EXPECT_TRUE(seen.contains(action)) << source << " was in no menu";
    EXPECT_EQ(faults.join(QStringLiteral("; ")).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, EveryInterfaceLanguageTest,
                         ::testing::Values(SLanguage{"de_DE", "Schärf"}, SLanguage{"en_GB", "sharp"},
                                           SLanguage{"fr_FR", "nett"}),
                         [](const ::testing::TestParamInfo<SLanguage>& info) {
                             return std::string(info.param.locale);
                         });
