// Masks and composite images follow the picture's geometry and size.
#include "sepa_fixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <new>
#include <vector>

using D = CSePa_MaskDescription;

namespace {
// Returns the values by value, so the snapshot outlives a turn or a crop that replaces the buffer.
// The width is widened to size_t before the multiplication, which keeps the product out of int
// range trouble.
std::vector<unsigned short> Copy(const CSePa_MaskBuffer& m)
{
    return std::vector<unsigned short>(m.GetData(), m.GetData() + static_cast<std::size_t>(m.GetWidth()) * m.GetHeight());
}
} // namespace

TEST_F(SePaTest, TurnsAndMirrorsComeBackToTheStart)
{
    ASSERT_TRUE(Open(100, 80));
    PaintDisc(D::eTYPE_STANDARD, 3, 20, 30, 12);
    PaintDisc(D::eTYPE_TEXTURE, 12, 70, 10, 9);
    const auto s3 = Copy(Mask(D::eTYPE_STANDARD, 3)), t12 = Copy(Mask(D::eTYPE_TEXTURE, 12));
    m_pPainter->RotateRight();
    // A quarter turn swaps the sides, and the mask width in the shared data and the composite
    // image must follow along with the masks.
    EXPECT_EQ(Mask(D::eTYPE_STANDARD, 3).GetSize(), Helper::CSize(80, 100));
    EXPECT_EQ(m_pPainter->GetData().m_iMaskWidth, 80);
    EXPECT_EQ(m_pPainter->GetImageContainer()->AccessCompositeImageBuffer(0).GetSize(), Helper::CSize(80, 100));
    // The former top-left pixel moves to column 79 of row 0.
    EXPECT_EQ(At(D::eTYPE_STANDARD, 3, 79, 0), s3[0]);
    // Three more turns make four, which is the identity. Two mirrors and two flips cancel out as
    // well, so the masks must match the first copies value for value.
    for (int i = 0; i < 3; ++i)
        m_pPainter->RotateRight();
    for (auto op : {&CSelectivePainter::Mirror, &CSelectivePainter::Mirror, &CSelectivePainter::Flip, &CSelectivePainter::Flip})
        (m_pPainter.get()->*op)();
    EXPECT_EQ(Copy(Mask(D::eTYPE_STANDARD, 3)), s3);
    EXPECT_EQ(Copy(Mask(D::eTYPE_TEXTURE, 12)), t12);
    EXPECT_TRUE(m_Messages.isEmpty()) << m_Messages.join('\n').toStdString();
}

TEST_F(SePaTest, CropKeepsTheRectangleAndClearsUnoccupiedMasks)
{
    ASSERT_TRUE(Open(100, 80));
    PaintDisc(D::eTYPE_STANDARD, 3, 30, 40, 20);
    // The occupied flag decides, not the data: this mask is cleared to the new size instead of
    // being cropped.
    Mask(D::eTYPE_STANDARD, 4).GetData()[0] = 999; // data, but not occupied
    const unsigned short v = At(D::eTYPE_STANDARD, 3, 10, 20);
    Helper::CRect r;
    // Right and bottom are exclusive: 60 - 10 and 70 - 20 give 50 by 50. The old pixel (10, 20)
    // becomes (0, 0).
    r.setCoords(10, 20, 60, 70);
    m_pPainter->Crop(r);
    EXPECT_EQ(Mask(D::eTYPE_STANDARD, 3).GetSize(), Helper::CSize(50, 50));
    EXPECT_EQ(At(D::eTYPE_STANDARD, 3, 0, 0), v);
    EXPECT_EQ(At(D::eTYPE_STANDARD, 4, 0, 0), 0);
    Helper::CRect empty;
    // Left and right are equal, so the width is 0. Such a crop is refused with one message and
    // leaves the masks at their size.
    empty.setCoords(5, 5, 5, 20);
    m_pPainter->Crop(empty);
    ASSERT_EQ(m_Messages.size(), 1);
    EXPECT_EQ(Mask(D::eTYPE_STANDARD, 3).GetSize(), Helper::CSize(50, 50));
}

TEST_F(SePaTest, AllocationFailureDuringATurnKeepsEveryMask)
{
    ASSERT_TRUE(Open(60, 40));
    PaintDisc(D::eTYPE_STANDARD, 1, 20, 20, 10);
    PaintDisc(D::eTYPE_TEXTURE, 15, 40, 20, 10);
    const auto s1 = Copy(Mask(D::eTYPE_STANDARD, 1)), t15 = Copy(Mask(D::eTYPE_TEXTURE, 15));
    for (int n : {0, 5, 30}) {
        // The counter lets n allocations succeed before one fails: 0 fails at once, 5 and 30 fail
        // with part of the work done. A turn must therefore succeed as a whole or change nothing.
        CSePa_MaskContainer::s_iAllocationsBeforeFailure = n;
        m_pPainter->RotateLeft();
        // The counter is static, so it is switched off with -1 straight after the turn, before
        // other allocations can fail.
        CSePa_MaskContainer::s_iAllocationsBeforeFailure = -1;
        EXPECT_EQ(Mask(D::eTYPE_STANDARD, 1).GetSize(), Helper::CSize(60, 40)) << n;
        EXPECT_EQ(Copy(Mask(D::eTYPE_STANDARD, 1)), s1) << n;
        EXPECT_EQ(Copy(Mask(D::eTYPE_TEXTURE, 15)), t15) << n;
        EXPECT_TRUE(Mask(D::eTYPE_TEXTURE, 15).m_pParam->bOccupied);
    }
    EXPECT_EQ(m_Messages.size(), 3);
}

// Reopening at half size (preview mode toggled) scales the painting.
TEST_F(SePaTest, PaintedDiscSurvivesReopeningAtHalfSize)
{
    ASSERT_TRUE(Open(400, 300));
    PaintDisc(D::eTYPE_STANDARD, 10, 150, 120, 60);
    Mask(D::eTYPE_STANDARD, 10).m_pParam->fIntensityRel = 0.75f;
    const QString before = home() + QStringLiteral("/before.pgm"), expected = home() + QStringLiteral("/expected.pgm");
    {
        QFile f(before);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // With a maximum of 65535 a PGM sample takes two bytes, the high one first: 0x1234 is
        // written as 0x12, 0x34.
        f.write("P5\n400 300\n65535\n");
        for (unsigned short s : Copy(Mask(D::eTYPE_STANDARD, 10))) {
            const char be[2] = {char(s >> 8), char(s & 0xFF)};
            f.write(be, 2);
        }
    }
    // The order matters: Exit() stores the masks at 400 by 300, then the picture is replaced, and
    // Init() loads them scaled to the new size.
    m_pPainter->Exit();
    m_Pictures.Make(200, 150);
    ASSERT_TRUE(m_pPainter->Init());
    CSePa_MaskBuffer& m = Mask(D::eTYPE_STANDARD, 10);
    ASSERT_EQ(m.GetSize(), Helper::CSize(200, 150));
    EXPECT_TRUE(m.m_pParam->bOccupied);
    EXPECT_FLOAT_EQ(m.m_pParam->fIntensityRel, 0.75f);
    // The exclamation mark makes ImageMagick use exactly 200 by 150 without regard to the aspect
    // ratio.
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {before, QStringLiteral("-resize"), QStringLiteral("200x150!"),
                                                            QStringLiteral("-depth"), QStringLiteral("16"), expected}),
              0);
    QFile f(expected);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Taking the last 60000 bytes skips the header without parsing it, whatever its length.
    const QByteArray pixels = bytes.right(200 * 150 * 2);
    int worst = 0;
    for (int i = 0; i < 200 * 150; ++i) {
        // The casts to unsigned char stop bytes from 0x80 up from being extended as negative
        // numbers.
        const int im = (static_cast<unsigned char>(pixels[2 * i]) << 8) | static_cast<unsigned char>(pixels[2 * i + 1]);
        worst = std::max(worst, std::abs(im - m.GetData()[i]));
    }
    // ImageMagick's filter reaches a little further than the area average.
    EXPECT_LT(worst, 65535 / 8);
    // The centre (150, 120) moves to (75, 60). The point (190, 10) lies far outside the halved
    // radius of 30.
    EXPECT_GT(At(D::eTYPE_STANDARD, 10, 75, 60), 60000);
    EXPECT_EQ(At(D::eTYPE_STANDARD, 10, 190, 10), 0);
}
