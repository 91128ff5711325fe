#include <Extrema_POnSurfParams.hxx>

// Every operation of the sample is inline.
