// The per-mask parameter records of the selective painter. Values are kept
// as relative positions 0..1 in fixed ranges and turned into absolute values
// by accessors; every record saves itself into its own settings group of the
// painter's settings file ("Type_Texture_05", "Mask_Standard_03", ...).
//
// Files are outside input: a float that is no number or infinite is read as
// the parameter's default, so it can never pass the accessors' clamping into
// the engine.
#pragma once

#include <QString>

#include <cstdint>

// Groups the settings of masks, mask buffers and the brush into records that can be saved and
// loaded one by one. A record carries an SSePa_ParamBase as its identity, which names and opens
// its settings group. User values are stored as relative floats; readers get engine values through
// accessors that apply the MIN and MAX constants at the moment of the call, so nothing absolute is
// cached. Buffer records split saving and loading into a fixed entry point and virtual data hooks,
// while the brush record keeps limits, user values and the resulting engine values in separate
// structs.
class QSettings;

// The file's (major, minor) version.
struct SSePa_Version
{
    // A default-constructed version means 2.0. The records do not hold a version themselves, so
    // the caller has to determine the file's version before it calls a Load.
    int iMajor = 2;
    int iMinor = 0;
};

// The identity shared by the records. Despite its name it is held as a member called base and not
// inherited, so a record is not convertible to it and code has to go through record.base.
struct SSePa_ParamBase
{
    // Masks, paints and buffers list their four kinds in the same order, so the matching kinds lie
    // a fixed step apart: texture is 3 as a mask, 3 + 4 = 7 as a paint and 3 + 8 = 11 as a buffer.
    // A new value belongs at the end, because inserting one would shift those steps.
    // eIMAGE_COMPOSITE has no partners in the other families.
    enum EType : std::int32_t
    {
        eNONE = 0,
        eMASK_STANDARD = 1,
        eMASK_COMPOSITE = 2,
        eMASK_TEXTURE = 3,
        eMASK_3D = 4,
        ePAINT_STANDARD = 5,
        ePAINT_COMPOSITE = 6,
        ePAINT_TEXTURE = 7,
        ePAINT_3D = 8,
        eBUFFER_STANDARD = 9,
        eBUFFER_COMPOSITE = 10,
        eBUFFER_TEXTURE = 11,
        eBUFFER_3D = 12,
        eIMAGE_COMPOSITE = 13,
    };
    // The largest 32-bit value, which is also what -1 becomes when converted to this type. Test
    // for it before using uiIndex as an array position.
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;

    // There is no default constructor, so a record cannot come into being without a type, an index
    // and a master flag.
    SSePa_ParamBase(EType type, std::uint32_t index, bool master) : eType(type), uiIndex(index), bMaster(master) {}

    QString GroupName(const QString& prefix, const QString& kind) const;
    // Begins the record's group (of `type`, or of its own kind for 0); false
    // and nothing begun for a kind without a group.
    bool OpenGroup(QSettings& settings, EType type = eNONE) const;
    // Belongs to an OpenGroup that returned true. QSettings nests groups like a stack, so closing
    // after a failed open would end a group that the caller had begun.
    void CloseGroup(QSettings& settings) const;

    EType eType;
    std::uint32_t uiIndex;
    bool bMaster;
};

// Relative position of v in min..max clamped to 0..1 (0 for an empty range),
// the absolute value of a relative r, and the rounded integer form.
float SePa_RelPos(float v, float min, float max);
// Linear between the two ends: r = 0.25 in 0.5..1.5 gives 0.75. For values inside a range that is
// not empty it undoes SePa_RelPos, apart from float rounding.
float SePa_AbsValue(float r, float min, float max);
int SePa_AbsValueInt(float r, int min, int max);

// One record serves every mask kind: the COM_ and TXT_ values exist side by side whatever the type
// in base says. The Rel fields are public and can be written directly; the accessors without that
// suffix turn them into absolute values on each call.
struct SSePa_MaskParam
{
    // Ranges and absolute defaults of the relative parameters.
    static constexpr float fCOM_ZOOM_MIN = 0.5f, fCOM_ZOOM_MAX = 1.5f, fCOM_ZOOM_DEF = 1.0f;
    // The relative value is what gets stored, so changing a MIN or MAX gives existing records a
    // new meaning. A zoom kept as 0.5 reads as 1.0 in 0.5..1.5, but would read as 1.25 in
    // 0.5..2.0.
    static constexpr float fCOM_SCROLL_H_MIN = -1.0f, fCOM_SCROLL_H_MAX = 1.0f, fCOM_SCROLL_H_DEF = 0.0f;
    static constexpr float fCOM_SCROLL_V_MIN = -1.0f, fCOM_SCROLL_V_MAX = 1.0f, fCOM_SCROLL_V_DEF = 0.0f;
    // The neutral 1.0 lies exactly in the middle, (1.0 - 0.1) / 1.8 = 0.5, and the lower end stays
    // above zero, so neither this factor nor the aspect below can become 0.
    static constexpr float fCOM_LUMINANCE_MIN = 0.1f, fCOM_LUMINANCE_MAX = 1.9f, fCOM_LUMINANCE_DEF = 1.0f;
    static constexpr float fCOM_ASPECT_MIN = 0.1f, fCOM_ASPECT_MAX = 1.9f, fCOM_ASPECT_DEF = 1.0f;
    // The default is the lower end of the range, so its relative form is 0.0 and not the 0.5 of
    // the symmetric ranges.
    static constexpr float fTXT_SCALE_MIN = 1.0f, fTXT_SCALE_MAX = 20.0f, fTXT_SCALE_DEF = 1.0f;
    // Signed, with 0 as the neutral middle, unlike the overall scale above that starts at 1. The
    // two cannot be exchanged without converting.
    static constexpr float fTXT_SCALE_H_MIN = -1.0f, fTXT_SCALE_H_MAX = 1.0f, fTXT_SCALE_H_DEF = 0.0f;
    static constexpr float fTXT_SCALE_V_MIN = -1.0f, fTXT_SCALE_V_MAX = 1.0f, fTXT_SCALE_V_DEF = 0.0f;
    static constexpr float fTXT_OFFSET_H_MIN = -1.0f, fTXT_OFFSET_H_MAX = 1.0f, fTXT_OFFSET_H_DEF = 0.0f;
    static constexpr float fTXT_OFFSET_V_MIN = -1.0f, fTXT_OFFSET_V_MAX = 1.0f, fTXT_OFFSET_V_DEF = 0.0f;
    static constexpr float fTXT_PERSPECTIVE_H_MIN = -1.0f, fTXT_PERSPECTIVE_H_MAX = 1.0f, fTXT_PERSPECTIVE_H_DEF = 0.0f;
    static constexpr float fTXT_PERSPECTIVE_V_MIN = -1.0f, fTXT_PERSPECTIVE_V_MAX = 1.0f, fTXT_PERSPECTIVE_V_DEF = 0.0f;
    // The range spans 255, so a relative step of 0.1 moves the absolute value by 25.5.
    static constexpr float fTXT_SPECULARITY_MIN = 1.0f, fTXT_SPECULARITY_MAX = 256.0f, fTXT_SPECULARITY_DEF = 1.0f;
    static constexpr float fTXT_LUMINANCE_MIN = 0.0f, fTXT_LUMINANCE_MAX = 2.0f, fTXT_LUMINANCE_DEF = 1.0f;
    static constexpr float fTXT_CONTRAST_MIN = -1.0f, fTXT_CONTRAST_MAX = 1.0f, fTXT_CONTRAST_DEF = 0.0f;
    // With a range of 0..1 the relative and the absolute gamma are the same number. The accessor
    // still matters, as it applies the clamping.
    static constexpr float fTXT_GAMMAR_MIN = 0.0f, fTXT_GAMMAR_MAX = 1.0f, fTXT_GAMMAR_DEF = 0.5f;
    static constexpr float fTXT_GAMMAG_MIN = 0.0f, fTXT_GAMMAG_MAX = 1.0f, fTXT_GAMMAG_DEF = 0.5f;
    static constexpr float fTXT_GAMMAB_MIN = 0.0f, fTXT_GAMMAB_MAX = 1.0f, fTXT_GAMMAB_DEF = 0.5f;
    static constexpr float fTXT_IMAGE_STRUCTURE_MIN = 0.0f, fTXT_IMAGE_STRUCTURE_MAX = 2.0f,
                           fTXT_IMAGE_STRUCTURE_DEF = 0.4f;
    static constexpr float fTXT_DISTORT_H_MIN = -1.0f, fTXT_DISTORT_H_MAX = 1.0f, fTXT_DISTORT_H_DEF = 0.0f;
    static constexpr float fTXT_DISTORT_V_MIN = -1.0f, fTXT_DISTORT_V_MAX = 1.0f, fTXT_DISTORT_V_DEF = 0.0f;
    static constexpr float fTXT_COLOR_SOURCE_MIN = 0.0f, fTXT_COLOR_SOURCE_MAX = 1.0f, fTXT_COLOR_SOURCE_DEF = 0.5f;

    SSePa_MaskParam(SSePa_ParamBase::EType type, std::uint32_t index);

    void Reset();
    void SetParamDefaults();
    bool AreParamModified(const SSePa_MaskParam& other) const;
    // The record stays unchanged, yet the settings object is taken as non-const because opening a
    // group and writing values alter it.
    void Save(QSettings& settings) const;
    void Load(QSettings& settings, const SSePa_Version& version);

    // These functions give the DEF constants as relative positions and need no record. The member
    // initialisers further down spell the same positions out as literals, so a changed default or
    // range has to be carried over there for both to agree.
    static float sfCOM_DefaultZoomRel();
    static float sfCOM_DefaultScrollHRel();
    static float sfCOM_DefaultScrollVRel();
    static float sfCOM_DefaultLuminanceRel();
    static float sfCOM_DefaultAspectRel();
    static float sfTXT_DefaultScaleRel();
    static float sfTXT_DefaultScaleHRel();
    static float sfTXT_DefaultScaleVRel();
    static float sfTXT_DefaultOffsetHRel();
    static float sfTXT_DefaultOffsetVRel();
    static float sfTXT_DefaultPerspectiveHRel();
    static float sfTXT_DefaultPerspectiveVRel();
    static float sfTXT_DefaultSpecularityRel();
    static float sfTXT_DefaultLuminanceRel();
    static float sfTXT_DefaultContrastRel();
    static float sfTXT_DefaultGammaRRel();
    static float sfTXT_DefaultGammaGRel();
    static float sfTXT_DefaultGammaBRel();
    static float sfTXT_DefaultImageStructureRel();
    static float sfTXT_DefaultDistortHRel();
    static float sfTXT_DefaultDistortVRel();
    static float sfTXT_DefaultColorSourceRel();

    // A relative 0.75 gives 0.5 + 0.75 * 1.0 = 1.25.
    float COM_Zoom() const { return SePa_AbsValue(fCOM_ZoomRel, fCOM_ZOOM_MIN, fCOM_ZOOM_MAX); }
    float COM_ScrollH() const { return SePa_AbsValue(fCOM_ScrollHRel, fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX); }
    float COM_ScrollV() const { return SePa_AbsValue(fCOM_ScrollVRel, fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX); }
    float COM_Luminance() const { return SePa_AbsValue(fCOM_LuminanceRel, fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX); }
    float COM_Aspect() const { return SePa_AbsValue(fCOM_AspectRel, fCOM_ASPECT_MIN, fCOM_ASPECT_MAX); }
    float TXT_Scale() const { return SePa_AbsValue(fTXT_ScaleRel, fTXT_SCALE_MIN, fTXT_SCALE_MAX); }
    float TXT_Scale_H() const { return SePa_AbsValue(fTXT_ScaleHRel, fTXT_SCALE_H_MIN, fTXT_SCALE_H_MAX); }
    float TXT_Scale_V() const { return SePa_AbsValue(fTXT_ScaleVRel, fTXT_SCALE_V_MIN, fTXT_SCALE_V_MAX); }
    float TXT_Offset_H() const { return SePa_AbsValue(fTXT_OffsetHRel, fTXT_OFFSET_H_MIN, fTXT_OFFSET_H_MAX); }
    float TXT_Offset_V() const { return SePa_AbsValue(fTXT_OffsetVRel, fTXT_OFFSET_V_MIN, fTXT_OFFSET_V_MAX); }
    float TXT_Perspective_H() const
    {
        return SePa_AbsValue(fTXT_PerspectiveHRel, fTXT_PERSPECTIVE_H_MIN, fTXT_PERSPECTIVE_H_MAX);
    }
    float TXT_Perspective_V() const
    {
        return SePa_AbsValue(fTXT_PerspectiveVRel, fTXT_PERSPECTIVE_V_MIN, fTXT_PERSPECTIVE_V_MAX);
    }
    // The middle of the slider is 1 + 0.5 * 255 = 128.5, not 128, since the range starts at 1.
    float TXT_Specularity() const
    {
        return SePa_AbsValue(fTXT_SpecularityRel, fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX);
    }
    float TXT_Luminance() const { return SePa_AbsValue(fTXT_LuminanceRel, fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX); }
    float TXT_Contrast() const { return SePa_AbsValue(fTXT_ContrastRel, fTXT_CONTRAST_MIN, fTXT_CONTRAST_MAX); }
    float TXT_GammaR() const { return SePa_AbsValue(fTXT_GammaRRel, fTXT_GAMMAR_MIN, fTXT_GAMMAR_MAX); }
    float TXT_GammaG() const { return SePa_AbsValue(fTXT_GammaGRel, fTXT_GAMMAG_MIN, fTXT_GAMMAG_MAX); }
    float TXT_GammaB() const { return SePa_AbsValue(fTXT_GammaBRel, fTXT_GAMMAB_MIN, fTXT_GAMMAB_MAX); }
    float TXT_ImageStructure() const
    {
        return SePa_AbsValue(fTXT_ImageStructureRel, fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX);
    }
    float TXT_DistortH() const { return SePa_AbsValue(fTXT_DistortHRel, fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX); }
    float TXT_DistortV() const { return SePa_AbsValue(fTXT_DistortVRel, fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX); }
    float TXT_ColorSource() const
    {
        return SePa_AbsValue(fTXT_ColorSourceRel, fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX);
    }

    SSePa_ParamBase base;
    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    // Width and height stay 0 until a picture's size is stored, so code that forms an aspect ratio
    // from them has to test for 0 first.
    std::int32_t iCOM_OriginalWidth = 0;
    std::int32_t iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_AspectRel = 0.5f;
    // -1 stands for no texture; the selector likewise takes numbers from 0 upwards as a choice.
    std::int32_t iTXT_TextureIdx = -1;
    std::int32_t iTXT_TextureQuality = 0;
    float fTXT_ScaleRel = 0.0f;
    float fTXT_ScaleHRel = 0.5f;
    float fTXT_ScaleVRel = 0.5f;
    float fTXT_OffsetHRel = 0.5f;
    float fTXT_OffsetVRel = 0.5f;
    float fTXT_PerspectiveHRel = 0.5f;
    float fTXT_PerspectiveVRel = 0.5f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ContrastRel = 0.5f;
    float fTXT_GammaRRel = 0.5f;
    float fTXT_GammaGRel = 0.5f;
    float fTXT_GammaBRel = 0.5f;
    // The default 0.4 in the range 0..2 is 0.4 / 2.0 = 0.2 as a relative position.
    float fTXT_ImageStructureRel = 0.2f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.5f;
    float fTXT_ColorSourceRel = 0.5f;
};

// Save and Load are not virtual and form the public entry; a derived record adds its own values by
// overriding the protected SaveData and LoadData instead.
struct SSePa_BufferParam
{
    SSePa_BufferParam(SSePa_ParamBase::EType type, std::uint32_t index, bool master);
    // Virtual so that a derived record can be deleted through a pointer to this type.
    virtual ~SSePa_BufferParam() = default;

    // Clears the occupied flag and leaves base alone, so a reset buffer keeps its type, index and
    // master role and can be used again in the same place.
    virtual void Reset() { bOccupied = false; }
    void Save(QSettings& settings) const;
    void Load(QSettings& settings, const SSePa_Version& version);

    SSePa_ParamBase base;
    bool bOccupied = false;

protected:
    virtual void SaveData(QSettings& settings) const;
    virtual void LoadData(QSettings& settings, const SSePa_Version& version);
};

struct SSePa_MaskBufferParam : SSePa_BufferParam
{
    // In a range of 0..1 the default 1.0 is also its own relative position, which is why
    // fIntensityRel starts at 1.0.
    static constexpr float fINTENSITY_MIN = 0.0f, fINTENSITY_MAX = 1.0f, fINTENSITY_DEF = 1.0f;

    SSePa_MaskBufferParam(SSePa_ParamBase::EType type, std::uint32_t index, bool master);

    void Reset() override;
    float Intensity() const { return SePa_AbsValue(fIntensityRel, fINTENSITY_MIN, fINTENSITY_MAX); }
    static float sDefaultIntensityRel();

    bool bActive = false;
    float fIntensityRel = 1.0f;
    std::int32_t iLayerFX = 0;

protected:
    void SaveData(QSettings& settings) const override;
    void LoadData(QSettings& settings, const SSePa_Version& version) override;
};

// Start values for a brush record, passed to the constructor of CSePa_PaintParam. The numeric
// setters take the scales of the controls, whereas the fields hold relative positions, so a
// percentage must not be written into a field directly.
struct SSePa_PaintParamDefaults
{
    void SetRayCastEnabled(bool on) { bRayCastEnabled = on; }
    void SetPickLuminanceEnabled(bool on) { bPickLuminanceEnabled = on; }
    // Percentages.
    void SetOpacityRel(float percent);
    void SetEdgedetectRrel(float percent);
    void SetSoftnessRel(float percent);
    void SetToleranceRel(float percent);
    // The size slider's scale 1..100.
    void SetBrushSizeRel(float value);

    bool bRayCastEnabled = false;
    bool bPickLuminanceEnabled = false;
    float fBrushSizeRel = 0.0f;
    float fOpacityRel = 0.0f;
    float fEdgeDetectRel = 0.0f;
    float fSoftnessRel = 0.0f;
    float fToleranceRel = 0.0f;
};

// Keeps three views of the brush apart: SInternalParam holds the limits, SUserParam the relative
// choices within them, and SParam the values for the engine. Limits can therefore change without
// overwriting what the user chose.
class CSePa_PaintParam
{
public:
    struct SInternalParam
    {
        bool m_bInitialised = false;
        // Equal limits form an empty range, in which every relative position means size 2 until
        // real limits are set.
        std::int32_t m_iBrushSizeMin = 2;
        std::int32_t m_iBrushSizeMax = 2;
        float m_fOpacityMin = 0.0f, m_fOpacityMax = 1.0f;
        float m_fEdgeDetectMin = 0.0f, m_fEdgeDetectMax = 1.0f;
        float m_fSoftnessMin = 0.0f, m_fSoftnessMax = 1.0f;
        float m_fToleranceMin = 0.0f, m_fToleranceMax = 1.0f;
    };
    struct SUserParam
    {
        bool m_bRayCastEnabled = false;
        bool m_bPickLuminanceEnabled = false;
        float m_fBrushSizeRel = 0.0f;
        float m_fOpacityRel = 0.0f;
        float m_fEdgeDetectRel = 0.0f;
        float m_fSoftnessRel = 0.0f;
        float m_fToleranceRel = 0.0f;
        // Held by value, so the record does not depend on the lifetime of the object handed to the
        // constructor.
        SSePa_PaintParamDefaults m_Defaults;
    };
    // The brush settings in engine terms.
    struct SParam
    {
        // The 0 of a fresh SParam is neither of the two modes, here and for the brush mode below,
        // so both have to be filled in before the values are used.
        std::int32_t m_iPickMode = 0;  // 1 colour, 2 luminance
        std::int32_t m_iBrushMode = 0; // 1 ray cast, 2 grown
        std::int32_t m_iBrushSize = 0;
        float m_fBrushSizeRel = 0.0f;
        float m_fOpacity = 0.0f;
        float m_fEdgeDetect = 0.0f;
        float m_fSoftness = 0.0f;
        float m_fTolerance = 0.0f;
        // Assigning a fresh object resets every field to its initialiser, including fields added
        // later.
        void Reset() { *this = SParam(); }
    };

    CSePa_PaintParam(SSePa_ParamBase::EType type, std::uint32_t index, const SSePa_PaintParamDefaults& defaults);

    void Reset();
    void Init(float referenceSize);
    bool IsInitialised() const { return m_Internal.m_bInitialised; }
    // A record whose group was read from a project is written again even
    // when the window was not opened since (its values are the user's).
    bool IsLoaded() const { return m_bLoaded; }
    void SetBrushSizeRel(float v);
    void SetOpacityRel(float v);
    void SetEdgeDetectRel(float v);
    void SetSoftnessRel(float v);
    void SetToleranceRel(float v);
    void SetRayCastEnabled(bool on) { m_User.m_bRayCastEnabled = on; }
    void SetPickLuminanceEnabled(bool on) { m_User.m_bPickLuminanceEnabled = on; }
    std::int32_t GetBrushSize() const;
    // Returned by value: the result is a snapshot that does not follow later setter calls, so
    // fetch it again after a change. User() and Internal() in contrast return references to the
    // live data.
    SParam GetParam() const;
    const SUserParam& User() const { return m_User; }
    const SInternalParam& Internal() const { return m_Internal; }
    void Save(QSettings& settings) const;
    void Load(QSettings& settings, const SSePa_Version& version);

    SSePa_ParamBase base;

private:
    SInternalParam m_Internal;
    SUserParam m_User;
    bool m_bLoaded = false;
};
