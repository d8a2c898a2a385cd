/* A stand-in for the system's OpenCL loader that exports every entry point
 * the program uses except clFlush, so the loader's handling of an incomplete
 * library can be seen with a real library file. Nothing here is meant to be
 * called: each entry reports CL_INVALID_VALUE. */
#define STUB(name) int name(void) { return -30; }

STUB(clGetPlatformIDs)
STUB(clGetPlatformInfo)
STUB(clGetDeviceIDs)
STUB(clGetDeviceInfo)
STUB(clCreateContext)
STUB(clReleaseContext)
STUB(clCreateProgramWithSource)
STUB(clBuildProgram)
STUB(clGetProgramBuildInfo)
STUB(clReleaseProgram)
STUB(clCreateCommandQueue)
STUB(clReleaseCommandQueue)
STUB(clEnqueueWriteBuffer)
STUB(clEnqueueReadBuffer)
STUB(clCreateBuffer)
STUB(clReleaseMemObject)
STUB(clCreateKernel)
STUB(clSetKernelArg)
STUB(clEnqueueNDRangeKernel)
STUB(clReleaseKernel)
STUB(clFinish)
