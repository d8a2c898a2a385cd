// The painter window's mask, texture, composite, paint and display pages
// driven through their controls, and the thumbnails they show.
#include "sepa_fixture.h"

#include "GUI_ButtonGroup.h"
#include "Helper_Math.h"
#include "GUI_ComboBox.h"
#include "GUI_HideCapsule.h"
#include "GUI_MessageBox.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "SePa_Controls.h"
#include "gui_test_support.h"
#include "imagefileaccess.h"
#include "shortcuthelper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <vector>

using D = CSePa_MaskDescription;

namespace {

// The main window's image dialog and loader, with the file the test names.
class CFakeMainWindow : public ISePa_MainWindow
{
public:
    // Opens nothing: it counts the request and returns the path the test set beforehand. While no
    // path has been set the returned string is null, and the tests use that as a cancelled dialog.
    QString ImageFileDialog() override
    {
        ++m_iDialogs;
        return m_strNextPath;
    }
    // Goes through the real loader, so the tests see true decoding and rescaling. The caller's
    // last flag is dropped and false passed in its place.
    int LoadImageToRGB48Buffer(const QString& path, int w, int h, unsigned short* rgb, int* fw, int* fh,
                               bool) override
    {
        return CImageFileAccess::LoadImageToRGB48Buffer(path, w, h, rgb, fw, fh, false);
    }
    // Keeps its value between dialogs, so a test that wants another file, or a failing one, must
    // set it before the next click.
    QString m_strNextPath;
    int m_iDialogs = 0;
};

// Blocks until the program ends. QProcess::execute gives a negative value when the program cannot
// be started or crashes, so a missing converter makes the caller's ASSERT_TRUE fail instead of
// leaving a test without its picture.
bool magick(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("convert"), args) == 0;
}

// Reads a reference picture through the same loader the painter's window uses, so that both sides
// of a comparison share decoding and scaling. A failed load comes back as an empty vector, which
// callers must check before comparing.
std::vector<unsigned short> readRGB48(const QString& path, int w, int h)
{
    // Three 16 bit values per pixel. The cast comes first so that the product is formed in size_t
    // and not in int.
    std::vector<unsigned short> out(static_cast<std::size_t>(w) * h * 3);
    if (CImageFileAccess::LoadImageToRGB48Buffer(path, w, h, out.data(), nullptr, nullptr, false) != 0)
        out.clear();
    return out;
}

} // namespace

class SePaPagesTest : public SePaTest
{
protected:
    // The base class must run first, because m_pPainter comes from it and is dereferenced right
    // after.
    void SetUp() override
    {
        SePaTest::SetUp();
        m_pPainter->SetMainWindow(&m_Window);
    }
    // The answer hook is static and outlives the test. RemoveAndDefaultsAskFirst installs a lambda
    // that refers to its own locals, so the hook has to be reset before another test can trigger a
    // query.
    void TearDown() override
    {
        GUI::s_SecurityQueryAnswer = nullptr;
        SePaTest::TearDown();
    }
    // A failing ASSERT inside a helper leaves the helper, not the test that called it: the window
    // then stays hidden and the test goes on. The events are processed here because showing
    // selects the first Standard mask, which the tests take as their starting point.
    void OpenAndShow(int w = 320, int h = 240)
    {
        ASSERT_TRUE(Open(w, h));
        m_pPainter->show();
        QApplication::processEvents();
    }
    CSePa_MaskControls* Controls() { return m_pPainter->GetMaskControls(); }
    CSePa_PaintControls* Paint() { return m_pPainter->GetPaintControls(); }
    void PressType(int i) { Controls()->TypeButton(i)->click(); }
    // The argument is an index into the list. Setting the index that is already current makes the
    // combo box emit no change.
    void Choose(int entry) { Controls()->SubTypeSelector()->setCurrentIndex(entry); }
    // The button toggles, so clicking it on an active mask would switch the mask off. The test of
    // bActive makes the call harmless when repeated.
    void Activate()
    {
        if (!Masks().GetSelectedMaskBufferParam().bActive)
            Controls()->ActivateButton()->click();
    }
    // Writes the pixels directly, without going through a control. The occupied and active flags
    // must therefore be set by hand, and Update(1) lets the controls take up the new state.
    void FillSelected(unsigned short v)
    {
        CSePa_MaskBuffer& m = Masks().AccessSelectedMaskBuffer();
        std::fill(m.GetData(), m.GetData() + static_cast<std::size_t>(m.GetWidth()) * m.GetHeight(), v);
        m.m_pParam->bOccupied = true;
        m.m_pParam->bActive = true;
        m_pPainter->Update(1);
    }
    // Rows lie one after the other, so in a mask 320 wide the point (3, 4) is element 4 * 320 + 3
    // = 1283. The coordinates are not checked against the mask's size.
    unsigned short SelectedAt(int x, int y)
    {
        CSePa_MaskBuffer& m = Masks().AccessSelectedMaskBuffer();
        return m.GetData()[static_cast<std::size_t>(y) * m.GetWidth() + x];
    }
    QString File(const char* name) { return home() + QLatin1Char('/') + QLatin1String(name); }

    // The painter receives this object's address in SetUp, so it has to stay alive for as long as
    // the painter may ask for an image.
    CFakeMainWindow m_Window;
};

// --- Mask selection and general controls ------------------------------------------------

TEST_F(SePaPagesTest, ShowingSelectsTheFirstStandardMaskOfTwelveInOrder)
{
    OpenAndShow();
    EXPECT_TRUE(Controls()->TypeButton(0)->isChecked());
    EXPECT_TRUE(Controls()->TypeButton(0)->isVisible());
    EXPECT_TRUE(Controls()->TypeButton(1)->isVisible());
    EXPECT_TRUE(Controls()->TypeButton(2)->isVisible());
    EXPECT_FALSE(Controls()->TypeButton(3)->isVisible());
    // The order matters as much as the names, since Choose() addresses masks by their position in
    // this list.
    const QStringList expected = {
        "mask_standard_originalblend", "mask_standard_redeyes",      "mask_standard_beauty",
        "mask_standard_expose_pos",    "mask_standard_expose_neg",   "mask_standard_colorize_pos",
        "mask_standard_colorize_neg",  "mask_standard_details_pos",  "mask_standard_details_neg",
        "mask_standard_contrast_pos",  "mask_standard_contrast_neg", "mask_standard_sharpen"};
    QStringList shown;
    for (int i = 0; i < Controls()->SubTypeSelector()->count(); ++i)
        shown << Controls()->SubTypeSelector()->itemText(i);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Masks().SelectedMask(), D(D::eTYPE_STANDARD, 0u));

    // Created after the window is shown, so the selection made by showing is not counted.
    QSignalSpy selected(Controls(), &CSePa_MaskControls::SigSelected);
    PressType(0); // the checked type again: nothing
    EXPECT_EQ(selected.count(), 0);
    PressType(1);
    EXPECT_EQ(Controls()->SubTypeSelector()->count(), 4);
    EXPECT_EQ(Controls()->SubTypeSelector()->itemText(2), QStringLiteral("mask_composite_3"));
    EXPECT_EQ(Masks().SelectedMask(), D(D::eTYPE_COMPOSITE, 0u));
    PressType(2);
    EXPECT_EQ(Controls()->SubTypeSelector()->count(), 16);
    EXPECT_EQ(Masks().SelectedMask(), D(D::eTYPE_TEXTURE, 0u));
    Choose(9);
    EXPECT_EQ(Masks().SelectedMask(), D(D::eTYPE_TEXTURE, 9u));

    // Reopening returns to the Standard type and its first mask.
    m_pPainter->hide();
    // The texture mask 9 chosen above differs from the opening state in both type and entry, so a
    // reopening that reset just one of them would be noticed.
    m_pPainter->show();
    QApplication::processEvents();
    EXPECT_EQ(Masks().SelectedMask(), D(D::eTYPE_STANDARD, 0u));
}

// Restoring the minimised painter is no reopening: the mask the user chose
// stays selected.
TEST_F(SePaPagesTest, RestoringTheMinimisedPainterKeepsTheChosenMask)
{
    OpenAndShow();
    PressType(2);
    Choose(9);
    ASSERT_EQ(Masks().SelectedMask(), D(D::eTYPE_TEXTURE, 9u));
    // The return value counts the spontaneous shows that arrived. Without one, the mask would stay
    // selected simply because nothing happened, and the checks below would prove nothing.
    ASSERT_EQ(TestSupport::minimiseAndRestore(m_pPainter.get()), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_EQ(Masks().SelectedMask(), D(D::eTYPE_TEXTURE, 9u));
    EXPECT_TRUE(Controls()->TypeButton(2)->isChecked());
}

TEST_F(SePaPagesTest, SubTypePositionsAndNames)
{
    // Neither Open() nor show() is called: mapping and naming work without a picture.
    CSePa_MaskControls* c = m_pPainter->GetMaskControls();
    EXPECT_EQ(c->MapToSubTypeIdx(0, 5), 5u);
    // Within the Standard type the result need not equal the number passed in: 13 gives 6. 14 has
    // no counterpart and yields 0xFFFFFFFF, as does any entry asked of type 4 here.
    EXPECT_EQ(c->MapToSubTypeIdx(0, 13), 6u);
    EXPECT_EQ(c->MapToSubTypeIdx(0, 14), 0xFFFFFFFFu);
    EXPECT_EQ(c->MapToSubTypeIdx(2, 9), 9u);
    EXPECT_EQ(c->MapToSubTypeIdx(4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(c->SubTypeName(1, 2), QStringLiteral("mask_composite_3"));
    EXPECT_EQ(c->SubTypeName(2, 15), QStringLiteral("mask_texture_16"));
    EXPECT_EQ(c->SubTypeName(0, 14), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(c->SubTypeName(5, 0), QStringLiteral("___UNKNOWN___"));
}

TEST_F(SePaPagesTest, GeneralControlsFollowTheActiveAndOccupiedMask)
{
    OpenAndShow();
    CSePa_MaskControls* c = Controls();
    struct Expect
    {
        // The expected enabled state of each control, in the order the check lists below use. One
        // value, ops, stands for all six operation buttons.
        bool undo, invert, remove, clear, copy, save, ops, load, intensity;
    };
    // Takes the whole row at once, so that a step which wrongly switches an unrelated button is
    // noticed too. The text in when tells the stages apart in a failure message.
    auto check = [c](const Expect& e, const char* when) {
        EXPECT_EQ(c->UndoButton()->isEnabled(), e.undo) << when;
        EXPECT_EQ(c->InvertButton()->isEnabled(), e.invert) << when;
        EXPECT_EQ(c->RemoveButton()->isEnabled(), e.remove) << when;
        EXPECT_EQ(c->ClearButton()->isEnabled(), e.clear) << when;
        EXPECT_EQ(c->CopyButton()->isEnabled(), e.copy) << when;
        EXPECT_EQ(c->SaveButton()->isEnabled(), e.save) << when;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c->OperationButton(i)->isEnabled(), e.ops) << when << " operation " << i;
        EXPECT_EQ(c->LoadButton()->isEnabled(), e.load) << when;
        EXPECT_EQ(c->IntensitySlider()->IsEnabled(), e.intensity) << when;
        EXPECT_TRUE(c->ActivateButton()->isEnabled()) << when;
    };
    // Loading is possible even on an inactive mask, because a successful load activates it, as the
    // load test further down shows.
    check({false, false, false, false, false, false, false, true, false}, "inactive");
    c->ActivateButton()->click();
    EXPECT_TRUE(Masks().GetSelectedMaskBufferParam().bActive);
    // An active mask without content can be inverted or removed, but there is nothing yet to
    // clear, copy, save or modify, and no earlier state to go back to.
    check({false, true, true, false, false, false, false, true, true}, "active, empty");
    // Inverting turns the empty value 0 into 65535 - 0 = 65535. This gives the mask content, so it
    // counts as occupied from here on and the remaining buttons become available.
    c->InvertButton()->click();
    EXPECT_EQ(SelectedAt(0, 0), 65535);
    EXPECT_TRUE(Masks().AccessSelectedMaskBuffer().m_pParam->bOccupied);
    check({true, true, true, true, true, true, true, true, true}, "inverted");
    c->ClearButton()->click();
    EXPECT_EQ(SelectedAt(5, 5), 0);
    // Two edits were made, the inversion and the clearing. A single undo brings back 65535 and
    // then the button is disabled, so undo reaches back one step and not to the state before the
    // inversion.
    c->UndoButton()->click();
    EXPECT_EQ(SelectedAt(5, 5), 65535);
    EXPECT_FALSE(c->UndoButton()->isEnabled());
    c->ActivateButton()->click();
    check({false, false, false, false, false, false, false, true, false}, "deactivated");
    // The stack shows page 0 for the deactivated Standard mask; the active texture mask at the end
    // of this test shows page 3.
    EXPECT_EQ(c->TypeStack()->currentIndex(), 0);

    // The layer effect: hidden for Standard, shown with the mask's entry for
    // a texture mask.
    EXPECT_FALSE(c->LayerFXSelector()->isVisible());
    PressType(2);
    Activate();
    EXPECT_TRUE(c->LayerFXSelector()->isVisible());
    const int entry = c->LayerFXSelector()->count() - 1;
    c->LayerFXSelector()->setCurrentIndex(entry);
    // The parameter holds the number stored as the entry's item data, not the entry's position, so
    // the two must be compared through itemData().
    EXPECT_EQ(Masks().GetSelectedMaskBufferParam().iLayerFX, c->LayerFXSelector()->itemData(entry).toInt());
    EXPECT_EQ(c->TypeStack()->currentIndex(), 3);
}

TEST_F(SePaPagesTest, PasteModesCombineTheClipboardWithTheMask)
{
    OpenAndShow();
    CSePa_MaskControls* c = Controls();
    FillSelected(30000); // originalblend
    c->CopyButton()->click();
    Choose(1); // redeyes
    FillSelected(20000);
    // Pairs of paste mode and expected value, for a clipboard of 30000 and a mask of 20000. Mode 1
    // leaves the larger value, mode 2 the smaller, mode 3 the difference 30000 - 20000 = 10000,
    // and mode 0 replaces the mask by the clipboard.
    const std::pair<int, unsigned short> table[] = {{1, 30000}, {2, 20000}, {3, 10000}, {0, 30000}};
    for (const auto& [mode, value] : table) {
        // Each paste changes the mask, so it is put back to 20000 to give every mode the same
        // starting value.
        FillSelected(20000);
        ASSERT_TRUE(c->PasteButton(mode)->isEnabled()) << mode;
        c->PasteButton(mode)->click();
        EXPECT_EQ(SelectedAt(3, 4), value) << "paste mode " << mode;
    }
    // Back on the copied mask only the plain paste is offered.
    Choose(0);
    EXPECT_TRUE(c->PasteButton(0)->isEnabled());
    for (int mode = 1; mode < 4; ++mode)
        EXPECT_FALSE(c->PasteButton(mode)->isEnabled()) << mode;
}

TEST_F(SePaPagesTest, RemoveAndDefaultsAskFirst)
{
    OpenAndShow();
    PressType(2);
    Activate();
    FillSelected(40000);
    // Both references are read again after the defaults and after the removal, so this test relies
    // on the parameters being reset in place rather than replaced by new objects.
    SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    SSePa_MaskBufferParam& bp = Masks().GetSelectedMaskBufferParam();
    // These values all differ from what a reset leaves behind, so that a field which was skipped
    // would show.
    p.iTXT_TextureIdx = 805;
    p.fTXT_ScaleRel = 0.7f;
    p.iTXT_TextureQuality = 2;
    bp.fIntensityRel = 0.3f;
    m_pPainter->Update(0x11);
    QStringList asked;
    bool answer = false;
    // Records every question, refused or not, and replies with the current value of answer. As
    // both locals are captured by reference, the test can change its reply between two clicks.
    GUI::s_SecurityQueryAnswer = [&](const QString& title, const QString&) {
        asked << title;
        return answer;
    };

    // The first click is refused and must leave the scale at 0.7; the second is accepted.
    Controls()->TXT_DefaultsButton()->click();
    EXPECT_FLOAT_EQ(p.fTXT_ScaleRel, 0.7f);
    answer = true;
    Controls()->TXT_DefaultsButton()->click();
    EXPECT_FLOAT_EQ(p.fTXT_ScaleRel, 0.0f);
    EXPECT_EQ(p.iTXT_TextureQuality, 0);
    // The defaults reset how the texture is shown but keep which texture is chosen. Removing the
    // mask further down drops the choice as well and sets the index to -1.
    EXPECT_EQ(p.iTXT_TextureIdx, 805);
    // With every setting back at its default there is nothing left to reset, so the button
    // disables itself.
    EXPECT_FALSE(Controls()->TXT_DefaultsButton()->isEnabled());

    answer = false;
    // Moved away from its default of 0.5 after the reset above; otherwise the check after the
    // removal would hold without the removal doing anything.
    p.fTXT_ContrastRel = 0.9f;
    Controls()->RemoveButton()->click();
    EXPECT_TRUE(bp.bActive);
    EXPECT_EQ(SelectedAt(1, 1), 40000);
    answer = true;
    Controls()->RemoveButton()->click();
    EXPECT_FALSE(bp.bActive);
    EXPECT_FALSE(bp.bOccupied);
    EXPECT_FLOAT_EQ(bp.fIntensityRel, 1.0f);
    EXPECT_EQ(bp.iLayerFX, 0);
    EXPECT_EQ(SelectedAt(1, 1), 0);
    EXPECT_EQ(p.iTXT_TextureIdx, -1);
    EXPECT_FLOAT_EQ(p.fTXT_ContrastRel, 0.5f);
    // A removal cannot be taken back by undo.
    EXPECT_FALSE(Masks().IsUndoAvailable());
    // Four questions for four clicks: refused and accepted for the defaults, then refused and
    // accepted for the removal. A control that acted without asking would shorten the list.
    EXPECT_EQ(asked, (QStringList{"Einstellungen zurücksetzen", "Einstellungen zurücksetzen", "Maske Löschen",
                                  "Maske Löschen"}));
}

// --- Texture page ---------------------------------------------------------------------

TEST_F(SePaPagesTest, TextureSlidersWriteTheirFieldsAndTheBrowserSetsTheTexture)
{
    OpenAndShow();
    PressType(2);
    Activate();
    SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    // No texture yet: everything but the thumbnail is disabled; a click on
    // it opens the browser without a selection.
    EXPECT_FALSE(Controls()->TXT_QualityComboBox()->isEnabled());
    EXPECT_FALSE(Controls()->TXT_Sliders()[0]->IsEnabled());
    EXPECT_TRUE(Controls()->TextureThumbnail()->isEnabled());
    QSignalSpy open(Controls(), &CSePa_MaskControls::SigSelectTexture);
    Controls()->TextureThumbnail()->click();
    ASSERT_EQ(open.count(), 1);
    // -1 tells the browser that no texture is chosen yet, the same value iTXT_TextureIdx has after
    // a removal.
    EXPECT_EQ(open.first().at(0).toInt(), -1);
    EXPECT_EQ(m_pPainter->GetCentralControls()->CurrentArea(), CSePa_CentralControls::eAREA_SELECTOR);

    // Taken right before the selection, so that the check below finds exactly one calculation for
    // it. A second one would mean that refreshing the controls had triggered their slots.
    const unsigned before = Painter().Calculations();
    QSignalSpy updates(Controls(), &CSePa_MaskControls::SigUpdate);
    // Emits the browser's own signal instead of clicking a tile, which tests the connection
    // without depending on the browser's layout.
    emit m_pPainter->GetCentralControls()->GetSelector()->SigTextureSelect(805);
    EXPECT_EQ(p.iTXT_TextureIdx, 805);
    EXPECT_EQ(Painter().Calculations(), before + 1);
    ASSERT_EQ(updates.count(), 1);
    // 17 is 0x11, the same flags the tests hand to Update() after changing texture parameters.
    EXPECT_EQ(updates.first().at(0).toUInt(), 17u);
    EXPECT_EQ(Controls()->TextureThumbnail()->IconParam().iIndex, 805);
    // The browser still covers the canvas after a choice. It is closed before the enabled state is
    // read, since a widget also counts as disabled while one of its parents is.
    m_pPainter->GetCentralControls()->OnCloseCentralControls();
    EXPECT_TRUE(Controls()->TXT_QualityComboBox()->isEnabled());

    // Pointers to the members in the order of TXT_Sliders(), so that fields[i] is what sliders[i]
    // must write. Reordering either side without the other breaks the loop below.
    float SSePa_MaskParam::*const fields[17] = {
        &SSePa_MaskParam::fTXT_ScaleRel,          &SSePa_MaskParam::fTXT_ScaleHRel,
        &SSePa_MaskParam::fTXT_ScaleVRel,         &SSePa_MaskParam::fTXT_OffsetHRel,
        &SSePa_MaskParam::fTXT_OffsetVRel,        &SSePa_MaskParam::fTXT_PerspectiveHRel,
        &SSePa_MaskParam::fTXT_PerspectiveVRel,   &SSePa_MaskParam::fTXT_SpecularityRel,
        &SSePa_MaskParam::fTXT_LuminanceRel,      &SSePa_MaskParam::fTXT_ContrastRel,
        &SSePa_MaskParam::fTXT_GammaRRel,         &SSePa_MaskParam::fTXT_GammaGRel,
        &SSePa_MaskParam::fTXT_GammaBRel,         &SSePa_MaskParam::fTXT_ImageStructureRel,
        &SSePa_MaskParam::fTXT_DistortHRel,       &SSePa_MaskParam::fTXT_DistortVRel,
        &SSePa_MaskParam::fTXT_ColorSourceRel};
    const QVector<GUI::CSlider*> sliders = Controls()->TXT_Sliders();
    for (int i = 0; i < 17; ++i) {
        // Runs from 0.03 to 0.83 in steps of 0.05. The steps are ten times the tolerance used
        // below, so each slider's value is distinct, and none meets the defaults 0.0 and 0.5 seen
        // in the removal test.
        const float value = 0.03f + 0.05f * static_cast<float>(i);
        const unsigned calc = Painter().Calculations();
        // The change still reaches the field and starts one calculation when the second argument
        // is false, as the next two checks show.
        sliders[i]->SetValueFloat(value, false);
        EXPECT_NEAR(p.*fields[i], value, 0.005f) << "slider " << i;
        EXPECT_EQ(Painter().Calculations(), calc + 1) << "slider " << i;
        // Looks at the fields whose sliders have not been moved yet, to catch a slider connected
        // to a later field than its own.
        for (int j = i + 1; j < 17; ++j) {
            EXPECT_NE(p.*fields[j], value) << "slider " << i << " touched field " << j;
        }
    }
    sliders[0]->SetValueFloat(1.0f, false);
    // The relative slider value runs from 0 to 1, while the scale derived from it runs from 1 to
    // 20: 1.0 gives 20 and 0.0 gives 1.
    EXPECT_FLOAT_EQ(p.TXT_Scale(), 20.0f);
    sliders[0]->SetValueFloat(0.0f, false);
    EXPECT_FLOAT_EQ(p.TXT_Scale(), 1.0f);

    // A refresh only shows values: no slot, no calculation, no update.
    Controls()->TXT_QualityComboBox()->setCurrentIndex(2);
    EXPECT_EQ(p.iTXT_TextureQuality, 2);
    // The baseline is taken after the combo box change, which is a user action and may calculate.
    // From here on the fields change behind the controls' back.
    const unsigned calc = Painter().Calculations();
    updates.clear();
    p.iTXT_TextureQuality = 1;
    p.fTXT_GammaRRel = 0.77f;
    // Setting a combo box or a slider from code normally emits its change signal. If the refresh
    // let that through, the values would be written back and the counter and the spy would move.
    m_pPainter->Update(0x11);
    m_pPainter->Update(0x01);
    EXPECT_EQ(Painter().Calculations(), calc);
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_EQ(Controls()->TXT_QualityComboBox()->currentIndex(), 1);
    EXPECT_NEAR(sliders[10]->GetValueFloat(), 0.77f, 0.005f);
    EXPECT_EQ(p.iTXT_TextureQuality, 1);
    EXPECT_FLOAT_EQ(p.fTXT_GammaRRel, 0.77f);
}

TEST_F(SePaPagesTest, PickButtonsAskForAPerspectivePickAndFollowItsMode)
{
    OpenAndShow(800, 600);
    PressType(2);
    Activate();
    // Sets the texture through the slot, without opening the browser, which this test does not
    // need.
    Controls()->TXT_OnSelect(805);
    QSignalSpy pick(Controls(), &CSePa_MaskControls::SigPickPerspective);
    Controls()->TXT_PickPerspectiveButton(1)->click();
    ASSERT_EQ(pick.count(), 1);
    EXPECT_EQ(pick.first().at(0).toInt(), 1);
    // The button's number becomes the pick mode: 1 ends up in the horizontal perspective field
    // below, and 2 goes with the vertical helper switch.
    EXPECT_EQ(m_pPainter->GetCentralControls()->m_iPickPerspectiveMode, 1);
    EXPECT_FALSE(Controls()->isEnabled()); // the common rule while a pick is pending
    // Delivers the result of a pick without any mouse event. The value passed in is not stored as
    // it is: 0.0 ends up as 0.25 in the horizontal field.
    m_pPainter->GetCentralControls()->OnSetPerspective(0.0f);
    m_pPainter->Update(1);
    EXPECT_FALSE(Controls()->TXT_PickPerspectiveButton(1)->isChecked());
    EXPECT_FLOAT_EQ(Masks().GetSelectedMaskParam().fTXT_PerspectiveHRel, 0.25f);
    EXPECT_TRUE(Controls()->isEnabled());
    // The helper lines need a picture shown larger than 300 pixels.
    const bool room = m_pPainter->GetCanvas()->IsPickPerspectiveHelperAvailable();
    EXPECT_EQ(Controls()->TXT_PickPerspectiveHelperButton(2)->isEnabled(), room);
    // The switch is on from the start even where it is disabled for lack of room.
    EXPECT_TRUE(Controls()->TXT_PickPerspectiveHelperButton(2)->isChecked());
    if (room) {
        Controls()->TXT_PickPerspectiveHelperButton(2)->click();
        EXPECT_FALSE(Controls()->m_bPickPerspectiveHelperV);
    }
}

// A horizontal guide follows the pointer during a vertical perspective pick:
// white on dark, with six faint helper lines on either side that the helper
// switch takes away and that fade as the guide nears the picture's edge.
TEST_F(SePaPagesTest, APerspectivePickDrawsTheGuideAndItsFadingHelperLines)
{
    OpenAndShow(800, 600);
    // The window takes nine tenths of the screen; the test screen is small.
    m_pPainter->setFixedSize(1400, 1000);
    // The new size has to reach the canvas before its painting rectangle is read.
    QApplication::processEvents();
    PressType(2);
    Activate();
    Controls()->TXT_OnSelect(805);
    CSePa_Image* canvas = m_pPainter->GetCanvas();
    // sendEvent delivers at once, so the canvas has handled the event when this returns and can be
    // grabbed. The pressed buttons are filled in for a press and are empty for a move and a
    // release, as Qt reports them.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent e(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton),
                      Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    };
    // The canvas while the guide stands at 40 % of the picture's height and
    // 40 pixels below its top; a click at the last one ends the pick.
    QRect r;
    // Runs one complete pick and returns the two pictures. It also sets r, captured by reference,
    // because the rows checked later are computed from the same painting rectangle.
    auto pick = [&] {
        Controls()->TXT_PickPerspectiveButton(2)->click();
        EXPECT_EQ(m_pPainter->GetCentralControls()->m_iPickPerspectiveMode, 2);
        r = canvas->PaintingRect();
        EXPECT_TRUE(canvas->IsPickPerspectiveHelperAvailable());
        std::vector<QImage> shown;
        QPoint at;
        // For a rectangle with top 0 and height 1000 the guide stands at rows 400 and 40. The
        // second position remains in at, which is where the closing click goes.
        for (int y : {r.top() + int(0.4 * r.height()), r.top() + 40}) {
            at = QPoint(r.center().x(), y);
            send(QEvent::MouseMove, at, Qt::NoButton);
            // Grabbed during the pick, since the guide and its helper lines exist only until the
            // click. A fixed 32 bit format makes pixels of different grabs comparable.
            shown.push_back(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
        // The click must end the pick; a pick left pending would keep the mask controls disabled
        // and block the next click on the pick button.
        EXPECT_EQ(m_pPainter->GetCentralControls()->m_iPickPerspectiveMode, 0);
        return shown;
    };
    const std::vector<QImage> with = pick();
    ASSERT_EQ(with.size(), 2u);
    // Switches the helper lines off and repeats the pick at the same two positions, so the grabs
    // differ by the helper lines and nothing else.
    Controls()->TXT_PickPerspectiveHelperButton(2)->click();
    ASSERT_FALSE(Controls()->m_bPickPerspectiveHelperV);
    const std::vector<QImage> without = pick();
    ASSERT_EQ(without.size(), 2u);

    // How much lighter a band of three rows is with the helper lines.
    auto lift = [](const QImage& a, const QImage& b, int x, int y) {
        // Three rows are summed because a faint line may fall a pixel beside the computed row or
        // spread over two. A sum above 40 means about 13 grey levels more per row on average; 0
        // means no line.
        int sum = 0;
        for (int row = y - 1; row <= y + 1; ++row)
            sum += qGray(a.pixel(x, row)) - qGray(b.pixel(x, row));
        return sum;
    };
    // Must stay the same expression as in pick, or the checks look beside the guide.
    const int y0 = r.top() + int(0.4 * r.height());
    // A tenth of the way in from the left, well away from the pointer, which stands at the
    // horizontal centre.
    const int x = r.left() + r.width() / 10;
    EXPECT_EQ(with[0].pixel(x, y0), qRgb(255, 255, 255));
    // The rows directly above and below the white guide are dark, so it stays visible on a light
    // picture as well.
    EXPECT_EQ(with[0].pixel(x, y0 - 1), qRgb(0x2E, 0x2E, 0x2E));
    EXPECT_EQ(with[0].pixel(x, y0 + 1), qRgb(0x2E, 0x2E, 0x2E));
    EXPECT_EQ(without[0].pixel(x, y0), qRgb(255, 255, 255));
    // The second helper line halfway to either edge; between the lines the
    // picture is the same.
    const int below = Helper::MathRound(float(y0) + 0.5f * float(r.bottom() - y0));
    const int above = Helper::MathRound(float(y0) - 0.5f * float(y0 - r.top()));
    EXPECT_GT(lift(with[0], without[0], x, below), 40);
    EXPECT_GT(lift(with[0], without[0], x, above), 40);
    // With the same numbers, (400 + 700) / 2 + 5 = 555, a row that no helper line should touch.
    const int between = (y0 + below) / 2 + 5;
    EXPECT_EQ(with[0].pixel(x, between), without[0].pixel(x, between));

    // Forty pixels below the top edge the upper lines are gone, the lower
    // ones stay.
    const int near = r.top() + 40;
    const int nearBelow = Helper::MathRound(float(near) + 0.5f * float(r.bottom() - near));
    EXPECT_GT(lift(with[1], without[1], x, nearBelow), 40);
    // Halfway between the guide and the top edge, where the second upper line would be. An exact 0
    // shows that it is gone entirely and not merely faint.
    EXPECT_EQ(lift(with[1], without[1], x, near - 20), 0);
    // The strength depends on the distance to the edge in pixels. At 40 it is 0, which is why the
    // guide 40 pixels below the top has no upper lines; at 75 it is half and at 100 full.
    EXPECT_FLOAT_EQ(CSePa_Image::CalcHelperLineOpacityStrength(75.0f), 0.5f);
    EXPECT_FLOAT_EQ(CSePa_Image::CalcHelperLineOpacityStrength(40.0f), 0.0f);
    EXPECT_FLOAT_EQ(CSePa_Image::CalcHelperLineOpacityStrength(100.0f), 1.0f);
}

// --- Composite page -------------------------------------------------------------------

TEST_F(SePaPagesTest, CompositeImageLoadsRescaledAndKeepsTheFileSize)
{
    const QString big = File("big.png");
    // The blue rectangle fills exactly the upper left quarter. Scaled from 4000x3000 to 1600x1200
    // it covers columns below 800 and rows below 600, so each colour can be sampled far from the
    // border.
    ASSERT_TRUE(magick({"-size", "4000x3000", "xc:red", "-fill", "blue", "-draw", "rectangle 0,0 1999,1499", big}));
    OpenAndShow(1600, 1200);
    PressType(1);
    Activate();
    CSePa_ImageBuffer& img = m_pPainter->GetImageContainer()->AccessCompositeImageBuffer(0);
    SSePa_MaskParam& p = Masks().GetSelectedMaskParam();
    EXPECT_FALSE(Controls()->COM_Sliders()[1]->IsEnabled()); // no image yet

    // Cancelled dialog: nothing.
    QSignalSpy updates(Controls(), &CSePa_MaskControls::SigUpdate);
    // No path has been set yet, so the dialog counts as cancelled and no update may follow.
    Controls()->CompositeThumbnail()->click();
    EXPECT_EQ(updates.count(), 0);

    m_Window.m_strNextPath = big;
    const unsigned calc = Painter().Calculations();
    Controls()->CompositeThumbnail()->click();
    EXPECT_EQ(p.strCOM_ImagePath, big);
    // The file's own size is kept next to the rescaled pixels, whose buffer is 1600 wide like the
    // opened picture.
    EXPECT_EQ(p.iCOM_OriginalWidth, 4000);
    EXPECT_EQ(p.iCOM_OriginalHeight, 3000);
    EXPECT_TRUE(img.m_pParam->bOccupied);
    EXPECT_EQ(img.GetWidth(), 1600);
    EXPECT_EQ(Painter().Calculations(), calc + 1);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 17u);
    // Row 100, column 100: (100 * 1600 + 100) * 3 = 480300 values in. Index 0 is red and 2 is
    // blue, and the limits leave room for small deviations from loading and scaling.
    const unsigned short* top = img.GetData() + (100 * 1600 + 100) * 3;
    EXPECT_LT(top[0], 1000);
    EXPECT_GT(top[2], 64000);
    const unsigned short* bottom = img.GetData() + (1100 * 1600 + 1500) * 3;
    EXPECT_GT(bottom[0], 64000);
    // The thumbnail keeps the proportions of 4000x3000: at a height of 170 the width is 170 * 4 /
    // 3 = 226.7, rounded to 227.
    EXPECT_EQ(Controls()->CompositeThumbnail()->LastIconImage().size(), QSize(227, 170));
    EXPECT_TRUE(Controls()->COM_Sliders()[1]->IsEnabled());

    // A cut file stores nothing in another mask.
    const QString cut = File("cut.png");
    QFile in(big), out(cut);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    // The first third still holds the PNG header with the picture's size but not all of the
    // pixels. The load can thus fail after the size is known, and that size must not be left
    // behind in the mask.
    out.write(in.read(in.size() / 3));
    // Closing writes out what is still buffered, so that the loader finds the cut file complete as
    // intended.
    out.close();
    // A second mask is used because the first already holds an image; in an untouched one any
    // value left by the failed load stands out.
    Choose(1);
    updates.clear();
    m_Window.m_strNextPath = cut;
    Controls()->CompositeThumbnail()->click();
    const SSePa_MaskParam& q = Masks().GetSelectedMaskParam();
    EXPECT_TRUE(q.strCOM_ImagePath.isEmpty());
    EXPECT_EQ(q.iCOM_OriginalWidth, 0);
    EXPECT_EQ(q.iCOM_OriginalHeight, 0);
    EXPECT_FALSE(m_pPainter->GetImageContainer()->AccessCompositeImageBuffer(1).m_pParam->bOccupied);
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(SePaPagesTest, MirrorThenFlipEqualsATurnBy180Degrees)
{
    const QString a = File("a.png"), turned = File("turned.png");
    // The picture has no symmetry: a rectangle near the top left, a circle near the bottom right
    // and a vertical gradient. A missing or doubled flip therefore cannot look like the right
    // result.
    ASSERT_TRUE(magick({"-size", "320x240", "gradient:red-blue", "-fill", "white", "-draw", "rectangle 20,30 90,60",
                        "-fill", "green", "-draw", "circle 250,200 260,210", a}));
    ASSERT_TRUE(magick({a, "-rotate", "180", turned}));
    OpenAndShow(320, 240);
    PressType(1);
    Activate();
    m_Window.m_strNextPath = a;
    Controls()->CompositeThumbnail()->click();
    CSePa_ImageContainer* images = m_pPainter->GetImageContainer();
    // A copy, not a pointer, because the flips change the buffer's contents and the original is
    // needed for the last comparison.
    const std::vector<unsigned short> original(images->AccessCompositeImageBuffer(0).GetData(),
                                               images->AccessCompositeImageBuffer(0).GetData() + 320 * 240 * 3);
    // Mirroring and flipping together move the pixel (x, y) to (319 - x, 239 - y), which is a turn
    // by 180 degrees.
    Controls()->COM_FlipButton(0)->click();
    Controls()->COM_FlipButton(1)->click();
    const std::vector<unsigned short> expected = readRGB48(turned, 320, 240);
    ASSERT_FALSE(expected.empty());
    // The pointer is fetched again after each change rather than kept, so the test does not depend
    // on the buffer staying at the same address.
    const unsigned short* data = images->AccessCompositeImageBuffer(0).GetData();
    // Values can be compared exactly because the file has the size of the opened picture and so
    // needs no scaling.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), data));
    // Twice each gives the picture back.
    Controls()->COM_FlipButton(1)->click();
    Controls()->COM_FlipButton(0)->click();
    data = images->AccessCompositeImageBuffer(0).GetData();
    EXPECT_TRUE(std::equal(original.begin(), original.end(), data));

    // Auto aspect disables the aspect slider; removing the mask brings the
    // checkerboard back.
    Controls()->COM_AutoAspectButton()->click();
    EXPECT_FALSE(Controls()->COM_Sliders()[0]->IsEnabled());
    // Removing asks first; without an accepting answer the image would stay.
    GUI::s_SecurityQueryAnswer = [](const QString&, const QString&) { return true; };
    Controls()->RemoveButton()->click();
    data = images->AccessCompositeImageBuffer(0).GetData();
    // The first checkerboard square is the grey 0x58 widened to 16 bits by repeating the byte, the
    // same grey the thumbnail's checkerboard shows.
    EXPECT_EQ(data[0], 0x5858 + 0);
    EXPECT_TRUE(Masks().GetSelectedMaskParam().strCOM_ImagePath.isEmpty());
}

// --- Paint controls -------------------------------------------------------------------

TEST_F(SePaPagesTest, PaintControlsShowEachMaskTypesDefaults)
{
    OpenAndShow();
    struct Row
    {
        // The expected slider values are percentages of the relative parameters, so 75 stands for
        // 0.75.
        D mask;
        int size, opacity, edge, softness, tolerance;
    };
    const Row rows[] = {
        // Tolerance 0.505 lands on 50.5 in single precision, which the
        // slider rounds half away from zero.
        {D(D::eTYPE_STANDARD, 12u), 15, 75, 0, 50, 51},   {D(D::eTYPE_STANDARD, 13u), 75, 50, 65, 100, 50},
        {D(D::eTYPE_COMPOSITE, 2u), 100, 100, 50, 75, 50}, {D(D::eTYPE_STANDARD, 3u), 50, 50, 50, 50, 50},
        {D(D::eTYPE_TEXTURE, 15u), 50, 50, 50, 50, 50},
    };
    for (const Row& r : rows) {
        // Selects through the mask container, which takes the description directly and needs no
        // position in the list.
        Masks().OnSelectMask(r.mask);
        Paint()->EditButton(0)->click(); // draw mode shows size, opacity, edge, softness
        // Size and tolerance share one capsule as objects 0 and 1. The tolerance slider can be
        // read here although draw mode shows the size.
        const auto value = [](GUI::CSliderHideCapsule* c, int i) { return c->GetObject(i)->GetValue(); };
        EXPECT_EQ(value(Paint()->SizeToleranceCapsule(), 0), r.size) << r.mask.m_eSubType;
        EXPECT_EQ(value(Paint()->SizeToleranceCapsule(), 1), r.tolerance) << r.mask.m_eSubType;
        EXPECT_EQ(value(Paint()->OpacityCapsule(), 0), r.opacity) << r.mask.m_eSubType;
        EXPECT_EQ(value(Paint()->EdgeDetectCapsule(), 0), r.edge) << r.mask.m_eSubType;
        EXPECT_EQ(value(Paint()->SoftnessCapsule(), 0), r.softness) << r.mask.m_eSubType;
        // Clicking the checked button ends the mode. If it stayed on, the click in the next round
        // would switch the mode off instead of on.
        Paint()->EditButton(0)->click();
    }
    // An unset description: the spare set with its defaults.
    CSePa_PaintParam& spare = Paint()->GetPaintParam(D());
    spare.SetOpacityRel(0.9f);
    // Asking again resets the spare set, so the 0.9 just written is gone and the default 0.5 is
    // back. Nobody may keep a value in it across two calls.
    EXPECT_FLOAT_EQ(Paint()->GetPaintParam(D()).User().m_fOpacityRel, 0.5f);
}

TEST_F(SePaPagesTest, EditButtonsSetTheEngineModeAndShowTheModesControls)
{
    OpenAndShow();
    struct Row
    {
        // The last five numbers are the capsules' current pages. Page 0 shows nothing, so object n
        // is on page n + 1: the size, object 0, is page 1 and the tolerance, object 1, is page 2.
        int id;
        CSePa_Painter::EMode mode;
        quint32 flags;
        int modeCapsule, sizeTolerance, opacity, edge, softness;
    };
    // Buttons 0 to 4 all show the drawing controls. Picking needs the tolerance alone, filling the
    // opacity alone.
    const Row rows[] = {
        {0, CSePa_Painter::eMODE_ADD, 4, 1, 1, 1, 1, 1},     {1, CSePa_Painter::eMODE_ADD_CLIP, 4, 1, 1, 1, 1, 1},
        {2, CSePa_Painter::eMODE_SUB, 4, 1, 1, 1, 1, 1},     {3, CSePa_Painter::eMODE_SUB_CLIP, 4, 1, 1, 1, 1, 1},
        {4, CSePa_Painter::eMODE_SMOOTH, 4, 1, 1, 1, 1, 1},  {5, CSePa_Painter::eMODE_PICK, 8, 2, 2, 0, 0, 0},
        {6, CSePa_Painter::eMODE_FILL, 0, 0, 0, 1, 0, 0},
    };
    QSignalSpy updates(Paint(), &CSePa_PaintControls::SigUpdate);
    for (const Row& r : rows) {
        updates.clear();
        // The previous button is still checked at this point, so the loop also covers the direct
        // change from one mode to the next.
        Paint()->EditButton(r.id)->click();
        EXPECT_EQ(Painter().Mode(), r.mode) << r.id;
        ASSERT_FALSE(updates.isEmpty());
        // A change of mode may emit more than one update, so the last one is compared.
        EXPECT_EQ(updates.last().at(0).toUInt(), r.flags) << r.id;
        EXPECT_TRUE(Paint()->StopShortcut()->isEnabled()) << r.id;
        EXPECT_EQ(Paint()->ModeCapsule(0)->currentIndex(), r.modeCapsule) << r.id;
        EXPECT_EQ(Paint()->SizeToleranceCapsule()->currentIndex(), r.sizeTolerance) << r.id;
        EXPECT_EQ(Paint()->OpacityCapsule()->currentIndex(), r.opacity) << r.id;
        EXPECT_EQ(Paint()->EdgeDetectCapsule()->currentIndex(), r.edge) << r.id;
        EXPECT_EQ(Paint()->SoftnessCapsule()->currentIndex(), r.softness) << r.id;
    }
    updates.clear();
    Paint()->EditButton(6)->click(); // the checked one again
    EXPECT_EQ(Painter().Mode(), CSePa_Painter::eMODE_INACTIVE);
    EXPECT_FALSE(Paint()->StopShortcut()->isEnabled());
    EXPECT_EQ(updates.last().at(0).toUInt(), 0u);
    EXPECT_EQ(Paint()->OpacityCapsule()->currentIndex(), 0);

    // Ray cast for the selected mask's set; the browser over the canvas
    // disables the edit buttons.
    Paint()->EditButton(0)->click();
    // Reached while a drawing mode is on, as the mode capsule is hidden for filling and when no
    // mode is active.
    Paint()->ModeButton(1, 0)->click();
    EXPECT_TRUE(Paint()->GetPaintParam(Masks().SelectedMask()).User().m_bRayCastEnabled);
    // Opening the browser ends the running edit mode as well, so no stroke can go on under it.
    m_pPainter->GetCentralControls()->OnOpenSelector(-1);
    EXPECT_EQ(Painter().Mode(), CSePa_Painter::eMODE_INACTIVE);
    EXPECT_FALSE(Paint()->EditButton(0)->isEnabled());
    EXPECT_EQ(Paint()->OpacityCapsule()->currentIndex(), 0);
}

TEST_F(SePaPagesTest, PaintParametersAreSavedOnlyWhenInitialisedAndReadWithDefaultsForBadValues)
{
    // The painter is opened but not shown: saving does not depend on a visible window.
    ASSERT_TRUE(Open(320, 240));
    const QString after = File("after.ini"), cleared = File("cleared.ini");
    {
        // The inner block matters: QSettings writes its file at the latest when destroyed, and the
        // file is read back by another program below.
        QSettings s(after, QSettings::IniFormat);
        Paint()->tSave(s);
    }
    m_pPainter->Clear();
    {
        QSettings s(cleared, QSettings::IniFormat);
        Paint()->tSave(s);
        // After Clear() nothing is saved, so the marker makes sure that the file exists. The empty
        // group list then comes from a readable file and not from a missing one.
        s.setValue(QStringLiteral("marker"), 1);
    }
    // The files are read without QSettings, so that an error in writing cannot be hidden by the
    // same code reading it back.
    auto groups = [](const QString& path) {
        QStringList out;
        const QJsonObject ini = TestSupport::readIniWithPython(path);
        for (auto it = ini.begin(); it != ini.end(); ++it)
            if (it.key().startsWith(QStringLiteral("PaintParam_")))
                out << it.key();
        return out;
    };
    const QStringList written = groups(after);
    // One group per selectable mask: 12 Standard, 4 Composite and 16 Texture make 32. The Standard
    // numbers have gaps, which is why 13 is present while 05 and 07 are not.
    EXPECT_EQ(written.size(), 32);
    EXPECT_TRUE(written.contains(QStringLiteral("PaintParam_Standard_13")));
    EXPECT_TRUE(written.contains(QStringLiteral("PaintParam_Texture_15")));
    EXPECT_FALSE(written.contains(QStringLiteral("PaintParam_Standard_05")));
    EXPECT_FALSE(written.contains(QStringLiteral("PaintParam_Standard_07")));
    EXPECT_FALSE(written.contains(QStringLiteral("PaintParam_3D_00")));
    EXPECT_TRUE(groups(cleared).isEmpty());

    const QString bad = File("bad.ini");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One unusable value beside a good one. The opacity must fall back to this mask's default of
    // 0.75, while 0.25 for the softness must replace its default of 0.5.
    f.write("[PaintParam_Standard_12]\nm_fOpacityRel=nan\nm_fSoftnessRel=0.25\n");
    f.close();
    // Clear() above left the painter uninitialised, so it is set up again before the values are
    // loaded into it.
    ASSERT_TRUE(m_pPainter->Init());
    QSettings s(bad, QSettings::IniFormat);
    Paint()->tLoad(s, SSePa_Version());
    m_pPainter->show();
    QApplication::processEvents();
    Masks().OnSelectMask(D(D::eTYPE_STANDARD, 12u));
    Paint()->EditButton(0)->click();
    EXPECT_EQ(Paint()->OpacityCapsule()->GetObject(0)->GetValue(), 75);
    EXPECT_EQ(Paint()->SoftnessCapsule()->GetObject(0)->GetValue(), 25);
}

// --- Mask display -------------------------------------------------------------------

TEST_F(SePaPagesTest, MaskDisplayStartsYellowAndTheKeyTogglesTheOverlay)
{
    const QString keys = File("shortcuts.ini");
    QFile f(keys);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SelectivePainter]\ntoggleMaskOpacity=O\n");
    // The file has to be complete on disk before the helper reads it.
    f.close();
    CShortcutHelper helper(keys);
    m_pPainter->CreateShortcuts(&helper);
    OpenAndShow();
    m_pPainter->activateWindow();
    // Qt triggers window shortcuts only in the active window, so without this wait the key clicks
    // could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pPainter.get()));
    CSePa_MaskDisplayControls* d = m_pPainter->GetMaskDisplayControls();
    EXPECT_EQ(d->GetMaskColor(), QColor(224, 224, 32));
    EXPECT_TRUE(d->ColorButton(3)->isChecked());
    // The gradient ends in the mask colour at three quarters: 224 * 0.75 = 168 = 0xa8 and 32 *
    // 0.75 = 24 = 0x18.
    EXPECT_TRUE(d->SliderStops().endsWith(QStringLiteral("#a8a818")));
    EXPECT_FLOAT_EQ(d->GetMaskOpacity(), 0.5f);

    // The plain key hides the overlay, and Shift with the key shows it in full, even directly from
    // hidden. Repeating the combination returns to the slider's 0.5, so the override does not
    // change the slider's own value. The slider is disabled while overridden.
    QTest::keyClick(m_pPainter.get(), Qt::Key_O);
    EXPECT_FLOAT_EQ(m_pPainter->GetMaskOpacity(), 0.0f);
    EXPECT_FALSE(d->OpacitySlider()->IsEnabled());
    QTest::keyClick(m_pPainter.get(), Qt::Key_O, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(m_pPainter->GetMaskOpacity(), 1.0f);
    QTest::keyClick(m_pPainter.get(), Qt::Key_O, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(m_pPainter->GetMaskOpacity(), 0.5f);
    EXPECT_TRUE(d->OpacitySlider()->IsEnabled());

    QSignalSpy updates(d, &CSePa_MaskDisplayControls::SigUpdate);
    d->ColorButton(3)->click(); // already chosen
    EXPECT_EQ(updates.count(), 0);
    d->ColorButton(4)->click();
    EXPECT_EQ(m_pPainter->GetMaskColor(), QColor(32, 192, 32));
    EXPECT_EQ(updates.count(), 1);
    m_pPainter->Clear();
    // Clearing returns to the starting yellow; the gradient is checked too, because it is derived
    // from the colour and could otherwise be left green.
    EXPECT_EQ(d->GetMaskColor(), QColor(224, 224, 32));
    EXPECT_TRUE(d->SliderStops().endsWith(QStringLiteral("#a8a818")));
}

TEST_F(SePaPagesTest, ShippedShortcutsSuitPainting)
{
    // Reads the file from the source tree through a path fixed at compile time, so the result does
    // not depend on settings on the machine.
    const QJsonObject ini = TestSupport::readIniWithPython(
        QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/../resources/settings/shortcuts.ini"));
    const QJsonObject painter = ini.value(QStringLiteral("SelectivePainter")).toObject();
    QStringList keys;
    // Gathers the key sequences without their action names, so a missing key is noticed but not
    // one bound to a different action. The overlay key is therefore checked by name as well.
    for (auto it = painter.begin(); it != painter.end(); ++it)
        keys << it.value().toString();
    for (const char* key : {"B", "E", "F", "P", "[", "]", "Ctrl+Z", "O"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    EXPECT_EQ(painter.value(QStringLiteral("toggleMaskOpacity")).toString(), QStringLiteral("O"));
}

// --- Thumbnails -----------------------------------------------------------------------

TEST_F(SePaPagesTest, ThumbnailSizesAndFittedPictures)
{
    CSePa_Thumbnail t(true, nullptr);
    // Each side is raised to at least 20, so 10x15 becomes 20x20. The icon is 10 smaller each way,
    // a margin of 5 on every side.
    t.SetFixedSize(Helper::CSize(10, 15));
    EXPECT_EQ(t.size(), QSize(20, 20));
    EXPECT_EQ(t.iconSize(), QSize(10, 10));
    t.SetFixedSize(Helper::CSize(0, 50));
    EXPECT_EQ(t.size(), QSize(20, 20));
    t.SetFixedSize(Helper::CSize(240, 180));
    // Setting the size it already has must not render the icon again.
    const int renders = t.RenderCount();
    t.SetFixedSize(Helper::CSize(240, 180));
    EXPECT_EQ(t.RenderCount(), renders);
    EXPECT_EQ(t.GetIconRect(), QRect(5, 5, 230, 170));

    struct Fit
    {
        int w, h;
        QSize icon;
    };
    // The icon area is 230x170. For 400x100 the width decides: 100 * 230 / 400 = 57.5, rounded to
    // 58. For 300x400 the height decides: 300 * 170 / 400 = 127.5, rounded to 128.
    for (const Fit& fit : {Fit{400, 100, QSize(230, 58)}, Fit{300, 400, QSize(128, 170)}}) {
        Helper::CRGB48Buffer picture;
        picture.tCreate(Helper::CSize(fit.w, fit.h));
        CSePa_Thumbnail::SIconParam p;
        p.ImageMetric = Helper::SImageMetric(picture.GetData(), picture.GetSize());
        t.SetImage(p);
        EXPECT_EQ(t.LastIconImage().size(), fit.icon) << fit.w << "x" << fit.h;
        EXPECT_EQ(t.IconTypeShown(), CSePa_Thumbnail::eICON_IMAGE);
    }
    // Too long and thin to show: the checkerboard instead of an exception.
    Helper::CRGB48Buffer thin;
    // Fitted to a width of 230 the height would be 10 * 230 / 10000 = 0.23, which rounds to no
    // rows at all.
    thin.tCreate(Helper::CSize(10000, 10));
    CSePa_Thumbnail::SIconParam p;
    p.ImageMetric = Helper::SImageMetric(thin.GetData(), thin.GetSize());
    t.SetImage(p);
    EXPECT_EQ(t.LastIconImage().size(), QSize(230, 170));
    EXPECT_EQ(QColor(t.LastIconImage().pixel(0, 0)), QColor(0x58, 0x58, 0x58));

    const int before = t.RenderCount();
    t.Clear();
    t.Clear();
    // The second Clear() finds nothing left to remove and renders nothing.
    EXPECT_EQ(t.RenderCount(), before + 1);
}

TEST_F(SePaPagesTest, TextureThumbnailButtonsAppearAfterHalfASecond)
{
    CSePa_TextureThumbnail t(false, nullptr);
    t.SetFixedSize(Helper::CSize(61, 61));
    t.show();
    QApplication::processEvents();
    // Paints at once instead of waiting for the event loop, before the button's geometry is read.
    t.repaint();
    CSePa_ThumbnailButton* open = t.Button(0);
    EXPECT_EQ(open->Rect().size(), QSize(16, 16));
    EXPECT_EQ(open->IconMargin(), 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), t.mapToGlobal(QPointF(30, 30)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Started before the move is sent, so the measured time cannot be shorter than the button's
    // own delay.
    QElapsedTimer sinceMove;
    sinceMove.start();
    QApplication::sendEvent(&t, &move);
    EXPECT_FALSE(open->IsVisible());
    EXPECT_TRUE(open->IsTimerActive());
    // Due half a second after the pointer came, give or take the 5 % a
    // coarse timer may move it; a busy machine may show it later, never
    // sooner.
    const auto* delay = open->findChild<QTimer*>();
    // The timer is found as a child object of the button; a timer without that parent would make
    // the test stop here.
    ASSERT_NE(delay, nullptr);
    // 500 ms plus 5 % is 525. The lower limit used below is 500 minus 5 %, which is 475.
    EXPECT_LE(delay->remainingTime(), 525);
    QTRY_VERIFY_WITH_TIMEOUT(open->IsVisible(), 20000);
    EXPECT_GE(sinceMove.elapsed(), 475);
    EXPECT_FALSE(t.Button(4)->IsEnabled()); // not a user texture

    CSePa_TextureThumbnail big(false, nullptr);
    big.SetFixedSize(Helper::CSize(100, 100));
    // This thumbnail is never shown, so its buttons are laid out by a direct call. At 100 pixels
    // they are 24 wide with a margin of 2, against 16 and no margin at 61.
    big.SetControls();
    EXPECT_EQ(big.Button(2)->Rect().size(), QSize(24, 24));
    EXPECT_EQ(big.Button(2)->IconMargin(), 2);
}

TEST_F(SePaPagesTest, LoadButtonReadsAPictureAsTheMaskOrLeavesItAlone)
{
    const QString grey = File("grey.png");
    // White covers columns 0 to 159 and grey the rest, so one sample from each half tells whether
    // the picture's brightness arrives in the mask.
    ASSERT_TRUE(magick({"-size", "320x240", "xc:gray50", "-fill", "white", "-draw", "rectangle 0,0 159,239", grey}));
    OpenAndShow(320, 240);
    QSignalSpy updates(Controls(), &CSePa_MaskControls::SigUpdate);
    // Each load but a cancelled one writes the mask's size and the result.
    auto load = [&] {
        // The capture encloses just the click, and filtering by the function's name drops any
        // other output. The result is an empty list when no load was attempted.
        testing::internal::CaptureStdout();
        Controls()->LoadButton()->click();
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        return out.split(QLatin1Char('\n')).filter(QStringLiteral("LoadToSelectedMask"));
    };
    const QString line = QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 320/240    Result: %1");
    EXPECT_EQ(load(), QStringList()); // cancelled
    ASSERT_EQ(updates.count(), 1);
    // A cancelled dialog still emits an update, but with no flags set, so listeners have nothing
    // to refresh.
    EXPECT_EQ(updates.last().at(0).toUInt(), 0u);
    EXPECT_FALSE(Masks().GetSelectedMaskBufferParam().bActive);

    m_Window.m_strNextPath = File("missing.png");
    // A file that cannot be read is reported under this name too; the text is compared exactly, so
    // changing the result code breaks the test.
    EXPECT_EQ(load(), QStringList{line.arg(QStringLiteral("MP_OUTOFMEMORY"))});
    EXPECT_EQ(updates.last().at(0).toUInt(), 0u);
    EXPECT_FALSE(Masks().AccessSelectedMaskBuffer().m_pParam->bOccupied);

    m_Window.m_strNextPath = grey;
    EXPECT_EQ(load(), QStringList{line.arg(QStringLiteral("MP_SUCCESS"))});
    EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
    // The mask was inactive until now, so the load itself has to activate it.
    EXPECT_TRUE(Masks().GetSelectedMaskBufferParam().bActive);
    EXPECT_TRUE(Masks().AccessSelectedMaskBuffer().m_pParam->bOccupied);
    EXPECT_GT(SelectedAt(10, 10), 65000);
    // Half of 65535 is about 32768; the tolerance of 600 allows for the rounding of gray50 to 8
    // bits, where one step is 257.
    EXPECT_NEAR(SelectedAt(300, 10), 32768, 600);
    // Saving names the mask's size.
    testing::internal::CaptureStdout();
    Controls()->SaveButton()->click();
    EXPECT_TRUE(QString::fromStdString(testing::internal::GetCapturedStdout())
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: 320/240")));
    // The load made an undo copy of the empty mask.
    Controls()->UndoButton()->click();
    // This point was white, above 65000, after the load, so reading 0 shows that the state from
    // before the load is back.
    EXPECT_EQ(SelectedAt(10, 10), 0);
}
