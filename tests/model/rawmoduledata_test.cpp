// The RAW development values: the record's layout that every reader relies
// on, clamping, unknown enumerators, and the two kinds of equality.
#include "rawmoduledata.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace
{
using V = SRawModuleData;

// The 1-based field of the 352-byte record that holds a value.
int fieldOf(const V& d, V::EValueFloat id)
{
    // Going through unsigned char pointers makes the subtraction count bytes, whatever types the
    // record and its fields have.
    const auto* base = reinterpret_cast<const unsigned char*>(&d.m_Data);
    const auto* field = reinterpret_cast<const unsigned char*>(d.GetValuePtr(id));
    // Fields are four bytes wide, so a value 316 bytes into the record gives 316 / 4 + 1 = field
    // 80.
    return static_cast<int>((field - base) / 4) + 1;
}

TEST(RawModuleDataTest, RecordLayoutIsFixed)
{
    // 352 bytes make 88 four-byte fields, which is where the size of `used` and the upper bound in
    // the loop below come from.
    EXPECT_EQ(sizeof(MP_RAWADJUST_DATA), 352u);
    V d;
    const struct
    {
        V::EValueFloat id;
        int field;
    } table[] = {{V::eWHITEBALANCE_TEMPERATURE, 1}, {V::eDENOISE_SHARPEN, 12}, {V::eEXPOSE_EV, 24},
                 {V::eCOLOR_HUE, 55},   {V::eDISTORTION_SCROLLV, 76}, {V::eFX_FOG, 78},
                 {V::eFX_HIGHLIGHTS, 79}, {V::eFX_SEPIA, 80}, {V::eFX_GRAIN, 81}, {V::eFX_GAUSS_BLUR, 82},
                 {V::eFX_AURA, 83},      {V::eFX_ND_TOP, 84}, {V::eFX_ND_RIGHT, 87}};
    // Pins chosen values to exact fields. Two values that swapped places would still pass the
    // uniqueness loop below, but not this table.
    for (const auto& row : table)
        EXPECT_EQ(fieldOf(d, row.id), row.field) << V::GetValueName(row.id).toStdString();
    // Every value has a field of its own and none overlaps a switch.
    bool used[88] = {};
    for (int i = 0; i < V::kValueCount; ++i) {
        const int f = fieldOf(d, static_cast<V::EValueFloat>(i));
        // These two are ASSERTs because f - 1 indexes `used`; the test has to stop before a field
        // outside 1 to 88 writes past the array.
        ASSERT_GE(f, 1);
        ASSERT_LE(f, 88);
        EXPECT_FALSE(used[f - 1]) << i;
        used[f - 1] = true;
    }
    // Offset 76 * 4 = 304 is field 77, the gap between eDISTORTION_SCROLLV in 76 and eFX_FOG in
    // 78.
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(d.GetValuePtr(V::eDISTORTION_AUTOFIT))
                  - reinterpret_cast<const unsigned char*>(&d.m_Data),
              76 * 4);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(d.GetValuePtr(V::ePANORAMA_MODE))
                  - reinterpret_cast<const unsigned char*>(&d.m_Data),
              87 * 4);
    // `used` counts from zero, so entries 76 and 87 are fields 77 and 88, the two switches.
    EXPECT_FALSE(used[76]);
    EXPECT_FALSE(used[87]);

    // A value written through the typed access is read from its field.
    d.SetValue(V::eFX_SEPIA, 0.75f);
    float field80 = 0.0f;
    // Byte 79 * 4 = 316 starts field 80. Copying the bytes out avoids reading the record through a
    // pointer of another type.
    std::memcpy(&field80, reinterpret_cast<const unsigned char*>(&d.m_Data) + 79 * 4, 4);
    EXPECT_EQ(field80, 0.75f);
}

TEST(RawModuleDataTest, NewObjectAndClampingAndUnknownEnumerators)
{
    V d;
    for (int i = 0; i < V::kValueCount; ++i)
        EXPECT_EQ(d.GetValue(static_cast<V::EValueFloat>(i)), 0.0f);
    EXPECT_FALSE(d.GetValue(V::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.GetValue(V::ePANORAMA_MODE));
    EXPECT_TRUE(d.strName.isEmpty());
    EXPECT_TRUE(d.strHash.isEmpty());
    EXPECT_EQ(d.iType, 0);
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);

    d.SetValue(V::eEXPOSE_EV, 1.7f);
    // Read through the pointer, because GetValue clamps too and would hide an unclamped 1.7 in the
    // record.
    EXPECT_EQ(*d.GetValuePtr(V::eEXPOSE_EV), 1.0f);
    d.SetValue(V::eEXPOSE_EV, -0.2f);
    EXPECT_EQ(*d.GetValuePtr(V::eEXPOSE_EV), 0.0f);
    // A stored value outside the range reads clamped.
    *d.GetValuePtr(V::eEXPOSE_EV) = 3.0f;
    EXPECT_EQ(d.GetValue(V::eEXPOSE_EV), 1.0f);
    d.SetValue(V::ePANORAMA_MODE, true);
    EXPECT_EQ(d.m_Data.iPanoramaMode, 1);

    // Taken after the valid writes above, so the memcmp at the end shows that no SetValue with an
    // unknown enumerator changed a byte.
    const MP_RAWADJUST_DATA before = d.m_Data;
    for (int bad : {-1, 86, 1000}) {
        const auto id = static_cast<V::EValueFloat>(bad);
        EXPECT_EQ(d.GetValuePtr(id), nullptr);
        EXPECT_EQ(d.GetValue(id), 0.0f);
        EXPECT_EQ(V::GetValueName(id), QStringLiteral("___UNKNOWN___"));
        d.SetValue(id, 0.5f);
    }
    // The same checks for the switches; the type of the cast selects the bool overloads.
    for (int bad : {-1, 2}) {
        const auto id = static_cast<V::EValueBool>(bad);
        EXPECT_EQ(d.GetValuePtr(id), nullptr);
        EXPECT_FALSE(d.GetValue(id));
        EXPECT_EQ(V::GetValueName(id), QStringLiteral("___UNKNOWN___"));
        d.SetValue(id, true);
    }
    EXPECT_EQ(std::memcmp(&before, &d.m_Data, sizeof(before)), 0);
    EXPECT_EQ(V::GetValueName(V::eFX_ND_RIGHT), QStringLiteral("eFX_ND_RIGHT"));
    EXPECT_EQ(V::GetValueName(V::eDISTORTION_AUTOFIT), QStringLiteral("eDISTORTION_AUTOFIT"));
}

TEST(RawModuleDataTest, SettingsEqualityAndIdentity)
{
    V a, b;
    a.SetValue(V::eCOLOR_HUE, 0.5f);
    // About 1e-6 away from 0.5 still counts as equal, while the next step, about 2e-6 away, does
    // not. The pair brackets the tolerance of AreSettingsEqual.
    b.SetValue(V::eCOLOR_HUE, 0.500001f);
    EXPECT_TRUE(a.AreSettingsEqual(b));
    b.SetValue(V::eCOLOR_HUE, 0.500002f);
    EXPECT_FALSE(a.AreSettingsEqual(b));
    // Puts the hue back to exactly 0.5, so that only the switch can make the settings differ.
    b.SetValue(V::eCOLOR_HUE, 0.5f);
    b.SetValue(V::ePANORAMA_MODE, true);
    EXPECT_FALSE(a.AreSettingsEqual(b));

    // Identity alike, values different: the same profile.
    EXPECT_TRUE(a == b);
    b.strName = QStringLiteral("Other");
    EXPECT_FALSE(a == b);
    // Back to the empty name that `a` has, so that the type alone decides the next comparison.
    b.strName.clear();
    b.iType = 1;
    EXPECT_FALSE(a == b);

    V source;
    source.strName = QStringLiteral("Camera");
    source.SetValue(V::eEXPOSE_EV, 0.8f);
    *source.GetValuePtr(V::eFX_FOG) = 5.0f; // copied as stored
    V target;
    target.strName = QStringLiteral("Mine");
    target.CopySettings(source);
    EXPECT_EQ(target.strName, QStringLiteral("Mine"));
    EXPECT_EQ(target.GetValue(V::eEXPOSE_EV), 0.8f);
    // GetValue would return 1.0 here; only the pointer shows that the copy kept 5.0 unclamped.
    EXPECT_EQ(*target.GetValuePtr(V::eFX_FOG), 5.0f);
}
} // namespace
