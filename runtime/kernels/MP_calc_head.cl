// The engine's device kernels. Each kernel computes what the CPU kernel of the
// same name computes (the local contrast without its picture-wide detail
// mask, see there); a kernel missing here, or any device failure, makes the
// host run the CPU kernel instead, so the two must agree to the 16-bit result.
//
// The host puts its switches in front of this text: the FEATURE_FILTERLIST_*
// lines bring in the blend and geometry steps, each CL_DISABLE_Pixel<Name>
// line leaves out the kernel MP_calcPixel<Name>.

// ---------------------------------------------------------------------------
// Compile switches. The HDR fusion, focus-stacking and tone-mapping kernels
// run on the CPU in the program: their groups stay out of the build unless a
// define line in front of the text (or one uncommented here) brings them in.
// #define CL_COMPILE_ALG_HDR
// #define CL_COMPILE_ALG_FOCUS
// #define CL_COMPILE_ALG_TONEMAPPING

// The blend function and the geometry-mask function each had earlier forms
// while they were tuned; only these are kept, and a build asking for another
// stops here rather than blending differently from the host.
#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2
#if defined(TEST_LAYERMETHOD_V0) || defined(TEST_LAYERMETHOD_V1) || defined(TEST_LAYERMETHOD_V2) || \
    defined(TEST_LAYERMETHOD_V3) || defined(TEST_LAYERMETHOD_V4)
#error "only the blend function of TEST_LAYERMETHOD_V5 is kept"
#endif
#if defined(TEST_GEOMETRYMETHOD_V0) || defined(TEST_GEOMETRYMETHOD_V1)
#error "only the geometry-mask function of TEST_GEOMETRYMETHOD_V2 is kept"
#endif

// ---------------------------------------------------------------------------
// Tuning macros.
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2
#define KERNEL_EXPONENT (params->kernel_exponent)
// The record lives in global memory: it is larger than many devices' constant
// buffers.
#define STRUCTTYPE __global
// Curves are evaluated from the coefficients the host puts into the record
// for the kernel's curve block; a function call here once made a driver
// build wrong code, so the call stays a macro.
#define USE_SPLINE_FROM_COEFFICIENT
#ifdef USE_SPLINE_FROM_COEFFICIENT
#define SPLINECALL(v, lum0) ((v) = MP_cubicSplineFromCoefficients((lum0), params))
#endif
// The fast forms of the maths the kernels use throughout. PoCL's CPU device
// gives the full-precision results for them; a GPU may not, which the
// tolerances of the device tests do not cover.
#define MYLOG native_log
#define MYLOG2 native_log2
#define MYPOW native_powr
#define MYEXP native_exp
#define MYSQRT native_sqrt
#define MYNORMALIZE fast_normalize
#define HDR_WEIGHT_POWER 3.0f
// The sample positions of the directional and radial blurs are worked out in
// double precision on the host; a device without doubles takes floats, and
// a sample near a pixel edge may then land in the neighbouring pixel.
#ifdef cl_khr_fp64
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
typedef double MP_real;
#else
typedef float MP_real;
#endif

// ---------------------------------------------------------------------------
// Constants shared with the host.
#define MP_WB_EXPONENT 2.0f
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500
#define MP_HDR_MUL 65534.0f
#define MP_HDR_ADD 1.0f
#define MP_TM_MAKRO_MUL 1.3f
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_DAMPBRIGHTNESS 0.7f
#define MP_PI 3.14159265358979f
#define MP_EPSILON 0.001f
// The float nearest 1 / 65535, the engine's 16-bit to 0..1 factor.
#define MP_INV65535 1.5259022e-05f

#define PIX_SORT(a, b) { if ((a) > (b)) { float t_ = (a); (a) = (b); (b) = t_; } }

// ---------------------------------------------------------------------------
// The kernel parameter record: the host's MP_Params field for field, so that
// the host copy is used as it is. The trailing depth-map fields are never
// read here; the pointer is carried as 64 bits.
struct Params
{
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    ulong depthmap;
};
typedef struct Params Params;

// ---------------------------------------------------------------------------
