// Mask names, parameter records and the painter's brush spacing.
#include "sepa_fixture.h"

#include <QProcess>
#include <QSettings>

using D = CSePa_MaskDescription;

TEST(SePaMaskDescription, TablesOfSubtypesAndCounts)
{
    // An index equal to the size of the table is the first one past its end and must give NONE,
    // not read beyond it. For 3D even slot 0 gives NONE, since its single slot is not enabled.
    EXPECT_EQ(D::sSubType(D::eTYPE_STANDARD, 14), D::eSUBTYPE_NONE);
    EXPECT_EQ(D::sSubType(D::eTYPE_TEXTURE, 16), D::eSUBTYPE_NONE);
    EXPECT_EQ(D::sSubType(D::eTYPE_3D, 0), D::eSUBTYPE_NONE);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_COMPOSITE, D::ESubType(5)), D::kNotFound);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_STANDARD, D::eSUBTYPE_BLUR), 7u);
    const D::EType types[] = {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE, D::eTYPE_TEXTURE, D::eTYPE_3D};
    // The two counts differ on purpose: the standard type has 14 slots, 12 of them enabled, and 3D
    // has one slot and none enabled.
    const unsigned enabled[] = {12, 4, 16, 0}, max[] = {14, 4, 16, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(D::sNumEnabled(types[i]), enabled[i]);
        EXPECT_EQ(D::sMaxSubTypes(types[i]), max[i]);
    }
    // Index 5 is inside the 14 slots and still invalid, because its subtype is not enabled. The
    // object then equals a default one instead of keeping half of the request.
    D standard5(D::eTYPE_STANDARD, 5u);
    EXPECT_FALSE(standard5.IsValid());
    EXPECT_EQ(standard5, D());
    EXPECT_FALSE(standard5.Set(D::eTYPE_STANDARD, D::eSUBTYPE_HUESHIFT));
    // Indices start at 0 while the composite names start at 1, so index 2 is COMPOSITE_3. The
    // index is found again from the subtype.
    const D composite2(D::eTYPE_COMPOSITE, 2u);
    EXPECT_EQ(composite2.m_eSubType, D::eSUBTYPE_COMPOSITE_3);
    EXPECT_EQ(composite2.SubTypeIdx(), 2u);
    EXPECT_TRUE(composite2.IsValid());
    EXPECT_EQ(composite2.NumSubTypes(), 4u);
    D depth;
    EXPECT_FALSE(depth.Set(D::eTYPE_3D, D::eSUBTYPE_3D_DEPTH_MAP));
}

TEST(SePaParam, DefaultsGroupNamesAndBrushRecords)
{
    const SSePa_MaskParam p(SSePa_ParamBase::eMASK_TEXTURE, 7);
    EXPECT_FLOAT_EQ(p.COM_Zoom(), 1.0f);
    EXPECT_FLOAT_EQ(p.TXT_Scale(), 1.0f);
    EXPECT_FLOAT_EQ(p.TXT_Specularity(), 1.0f);
    EXPECT_FLOAT_EQ(p.TXT_ImageStructure(), 0.4f);
    EXPECT_FLOAT_EQ(p.TXT_GammaR(), 0.5f);
    EXPECT_EQ(p.iTXT_TextureIdx, -1);
    SSePa_MaskParam q = p;
    // The image path, the tiling flag and the texture index do not count as a modification; the
    // texture quality does.
    q.strCOM_ImagePath = QStringLiteral("x");
    q.bCOM_Tiling = true;
    q.iTXT_TextureIdx = 3;
    EXPECT_FALSE(p.AreParamModified(q));
    q.iTXT_TextureQuality = 1;
    EXPECT_TRUE(p.AreParamModified(q));

    // The index is padded to two digits, so 7 becomes 07. The names are keys in the stored file,
    // and changing the format would orphan saved settings.
    EXPECT_EQ(SSePa_MaskBufferParam(SSePa_ParamBase::eBUFFER_TEXTURE, 7, true).base.GroupName("Mask", "Texture"),
              QStringLiteral("Mask_Texture_07"));
    EXPECT_EQ(SSePa_BufferParam(SSePa_ParamBase::eIMAGE_COMPOSITE, 2, true).base.GroupName("Image", "Composite"),
              QStringLiteral("Image_Composite_02"));

    // The slider value s becomes s / 99 - 0.01, held at 1: 50 gives 0.495, 1 gives 0.0001, and 100
    // would give 1.0001 and is cut to 1.
    struct { float in; float out; } sizes[] = {{50, 50.0f / 99.0f - 0.01f}, {100, 1.0f}, {1, 1.0f / 99.0f - 0.01f}};
    for (const auto& c : sizes) {
        SSePa_PaintParamDefaults d;
        d.SetBrushSizeRel(c.in);
        EXPECT_NEAR(d.fBrushSizeRel, c.out, 1e-6) << c.in;
    }
    SSePa_PaintParamDefaults d;
    d.SetBrushSizeRel(50.5f); // 0.5 after the slider's offset
    CSePa_PaintParam brush(SSePa_ParamBase::ePAINT_STANDARD, 13, d);
    EXPECT_EQ(brush.base.GroupName("PaintParam", "Standard"), QStringLiteral("PaintParam_Standard_13"));
    // The largest size is the given fraction of 1024: 0.0005 gives about 0.5 and is raised to the
    // minimum of 2, while 0.3 gives 307.2 and so 307.
    brush.Init(0.0005f);
    EXPECT_EQ(brush.Internal().m_iBrushSizeMax, 2);
    brush.Init(0.3f);
    EXPECT_EQ(brush.Internal().m_iBrushSizeMax, 307);
    // The size runs from 2 to the maximum: 2 + 0.5 * 305 = 154.5, rounded to 155. The relative
    // size kept in the parameters is taken from the rounded value, 155 / 1024.
    brush.SetBrushSizeRel(0.5f);
    EXPECT_EQ(brush.GetBrushSize(), 155);
    EXPECT_FLOAT_EQ(brush.GetParam().m_fBrushSizeRel, 155.0f / 1024.0f);
    EXPECT_EQ(brush.GetParam().m_iBrushMode, 2);
    EXPECT_EQ(brush.GetParam().m_iPickMode, 1);
}

// A version-1 file and a NaN, written by an outside INI writer.
TEST_F(SePaTest, VersionOneFileAndNaNFromConfigparser)
{
    const QString ini = home() + QStringLiteral("/v1.ini");
    // The Python text starts at column 0 because its indentation counts. Setting optionxform to
    // str keeps the case of the keys, which configparser would otherwise turn to lower case.
    const char* script = R"PY(
import configparser, sys
c = configparser.RawConfigParser(); c.optionxform = str
c['General'] = {'VersionMajor': '1', 'VersionMinor': '3'}
c['Mask_Standard_03'] = {'bOccupied': 'true'}
c['Type_Standard_03'] = {'bActive': 'true', 'fIntensityRel': '0.25', 'iLayerFX': '2'}
c['Type_Texture_04'] = {'iTXT_TextureIdx': '9', 'iTXT_TextureQuality': '7', 'fTXT_ScaleRel': 'nan',
                        'fTXT_LuminanceRel': '1.5', 'fTXT_ContrastRel': 'inf'}
with open(sys.argv[1], 'w') as f: c.write(f)
)PY";
    ASSERT_EQ(QProcess::execute(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), ini}), 0);
    QSettings s(ini, QSettings::IniFormat);
    const SSePa_Version v1 {1, 3};
    SSePa_MaskBufferParam buffer(SSePa_ParamBase::eBUFFER_STANDARD, 3, true);
    // In this version the record is split: the occupied flag stands in the Mask group, the active
    // flag, intensity and layer effect in the Type group. Load() has to gather both into one
    // record.
    buffer.Load(s, v1);
    EXPECT_TRUE(buffer.bOccupied);
    EXPECT_TRUE(buffer.bActive);
    EXPECT_FLOAT_EQ(buffer.Intensity(), 0.25f);
    EXPECT_EQ(buffer.iLayerFX, 2);
    // A group left open would be put in front of the keys of the next Load() on the same settings
    // object.
    EXPECT_TRUE(s.group().isEmpty());
    SSePa_MaskParam texture(SSePa_ParamBase::eMASK_TEXTURE, 4);
    texture.Load(s, v1);
    EXPECT_EQ(texture.iTXT_TextureIdx, 9);
    // A quality of 7 is out of range and held at 2. NaN and infinity cannot be held to a range
    // sensibly, so they are replaced by the defaults.
    EXPECT_EQ(texture.iTXT_TextureQuality, 2);
    EXPECT_FLOAT_EQ(texture.fTXT_ScaleRel, SSePa_MaskParam::sfTXT_DefaultScaleRel());
    EXPECT_FLOAT_EQ(texture.fTXT_ContrastRel, SSePa_MaskParam::sfTXT_DefaultContrastRel());
    EXPECT_FLOAT_EQ(texture.fTXT_LuminanceRel, 1.5f); // kept as stored, held by the accessor
    EXPECT_FLOAT_EQ(texture.TXT_Luminance(), 2.0f);
}

// With a brush of s pixels, the next application must be s / 4 (1..5) away.
TEST_F(SePaTest, BrushSpacingTable)
{
    ASSERT_TRUE(Open(2000, 1500));
    Masks().OnSelectMask(D(D::eTYPE_STANDARD, 1u));
    CSePa_PaintParam& p = m_pPainter->GetPaintControls()->GetPaintParam(Masks().SelectedMask());
    p.Init(1.0f); // sizes 2..1024
    // The relative size for s pixels is (s - 2) / 1022. The distances are 2 / 4 = 0, raised to 1;
    // 12 / 4 = 3; and 400 / 4 = 100, cut to 5.
    struct { float rel; int size; int distance; } table[] = {{0.0f, 2, 1}, {10.0f / 1022, 12, 3}, {398.0f / 1022, 400, 5}};
    for (const auto& c : table) {
        p.SetBrushSizeRel(c.rel);
        ASSERT_EQ(p.GetBrushSize(), c.size);
        EXPECT_EQ(Painter().MinAddDistance(), c.distance) << c.size;
    }
    p.SetBrushSizeRel(10.0f / 1022);
    Painter().SetActive(CSePa_Painter::eMODE_ADD, 0);
    Painter().BeginDrawBlock();
    // With 12 pixels the distance is 3. The second point is less than 3 from the first and is
    // skipped. The third is 3 away from the first but about 2.2 from the skipped one, so it counts
    // because the distance is measured from the last committed point.
    const QPoint points[] = {{100, 100}, {102, 102}, {103, 100}};
    const unsigned committed[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        Painter().GenerateBrush(points[i], points[i]);
        Painter().CommitBrush();
        EXPECT_EQ(Painter().Committed(), committed[i]) << i;
    }
    EXPECT_TRUE(Painter().EndDrawBlock());
    EXPECT_TRUE(Mask(D::eTYPE_STANDARD, 1).m_pParam->bOccupied);
    EXPECT_GT(At(D::eTYPE_STANDARD, 1, 101, 100), 0);
    EXPECT_EQ(At(D::eTYPE_STANDARD, 1, 1500, 1000), 0);
}

TEST_F(SePaTest, UndoAndClipboardFollowTheirMask)
{
    ASSERT_TRUE(Open(64, 48));
    const D a(D::eTYPE_STANDARD, 3u), b(D::eTYPE_TEXTURE, 12u), c(D::eTYPE_COMPOSITE, 1u);
    Painter().SetActive(CSePa_Painter::eMODE_FILL, 0);
    // One complete fill: the mask is selected first, since the painter works on the selected one,
    // and the begin and end calls enclose the fill as one undoable step.
    auto fill = [&](const D& mask) {
        Masks().OnSelectMask(mask);
        Painter().BeginFillBlock();
        Painter().Fill(QPoint(10, 10));
        Painter().EndFillBlock();
    };
    fill(a);
    const unsigned short filled = At(D::eTYPE_STANDARD, 3, 10, 10);
    ASSERT_GT(filled, 0);
    // Selecting another mask hides the undo copy but does not discard it, so it is available again
    // on return to the first mask.
    Masks().OnSelectMask(b);
    EXPECT_FALSE(Masks().IsUndoAvailable());
    Masks().OnSelectMask(a);
    ASSERT_TRUE(Masks().IsUndoAvailable());
    // Clipboard from A, pasted into a mask of another type.
    Masks().CopySelectedMaskToClipboard();
    EXPECT_TRUE(Masks().ClipboardEquatesSelected());
    // The clipboard was filled before this undo and must be independent of it: the mask goes back
    // to 0 here, and the paste below still delivers the filled value. The undo copy is used up by
    // restoring it.
    EXPECT_TRUE(Masks().CopyUndoToSelectedMask());
    EXPECT_FALSE(Masks().IsUndoAvailable());
    EXPECT_EQ(At(D::eTYPE_STANDARD, 3, 10, 10), 0);
    EXPECT_TRUE(Mask(D::eTYPE_STANDARD, 3).m_pParam->bOccupied); // an empty mask restored stays occupied
    Masks().OnSelectMask(c);
    EXPECT_TRUE(Masks().CopyClipboardToSelectedMask(7)); // an unknown mode pastes
    EXPECT_EQ(At(D::eTYPE_COMPOSITE, 1, 10, 10), filled);
    // Drawing on B takes the undo copy from A.
    fill(a);
    // There is a single undo copy for the masks together, so the second fill replaces the one
    // belonging to the first mask.
    fill(b);
    Masks().OnSelectMask(a);
    EXPECT_FALSE(Masks().IsUndoAvailable());
    EXPECT_FALSE(Masks().PerformOnSelectedMask(3, false));
    EXPECT_TRUE(Masks().PerformOnSelectedMask(CSePa_MaskContainer::eMASKOP_DILATE, true));
}

TEST_F(SePaTest, OverlayPictureTintsByTheMaskValue)
{
    ASSERT_TRUE(Open(8, 8));
    Masks().OnSelectMask(D(D::eTYPE_STANDARD, 0u));
    Mask(D::eTYPE_STANDARD, 0).GetData()[0] = 32768;
    // The value was written straight into the buffer, so the picture has to be rebuilt before it
    // is read.
    Masks().RefreshSelectedMaskImage();
    const QRgb px = Masks().GetSelectedMaskImage().pixel(0, 0);
    const QColor c = m_pPainter->GetMaskColor(); // (224, 224, 32)
    // Alpha is the mask value divided by 256: 32768 gives 128. The colour is scaled by the same
    // factor, so red is 224 * 128 / 256 = 112 and blue 16.
    EXPECT_EQ(qAlpha(px), 128);
    EXPECT_EQ(qRed(px), c.red() * 128 / 256);
    EXPECT_EQ(qBlue(px), c.blue() * 128 / 256);
}

// The selected mask's parameters are set as a whole record, and only while
// the store is initialised; the selected mask governs itself.
TEST_F(SePaTest, SelectedMaskParametersAndMasterRecord)
{
    const D texture(D::eTYPE_TEXTURE, 4u);
    ASSERT_TRUE(Open(16, 12));
    Masks().OnSelectMask(texture);
    // This is a copy, so changing it has no effect on the store until it is handed back as a
    // whole.
    SSePa_MaskParam p = Masks().GetSelectedMaskParam();
    p.iTXT_TextureIdx = 805;
    Masks().SetSelectedMaskParam(p);
    EXPECT_EQ(Masks().GetParam(texture).iTXT_TextureIdx, 805);
    // The addresses are compared, as an equal copy would not do: for the selected mask the
    // governing record must be its own.
    EXPECT_EQ(&Masks().GetSelectedMaskMasterBufferParam(), Mask(D::eTYPE_TEXTURE, 4).m_pParam.get());
    m_pPainter->Exit();
    p.iTXT_TextureIdx = 806;
    // After Exit() the store refuses the new record without failing, and the old index 805 can
    // still be read.
    Masks().SetSelectedMaskParam(p);
    EXPECT_EQ(Masks().GetParam(texture).iTXT_TextureIdx, 805);
}
