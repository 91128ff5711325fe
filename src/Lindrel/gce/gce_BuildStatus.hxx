#ifndef gce_BuildStatus_HeaderFile
#define gce_BuildStatus_HeaderFile

#include <cstdint>

//! Outcome of a construction by a value maker (gce) or an object maker (GC, GCE2d).
//! The integer codes are shared by the three packages and never combined: the first
//! failing test of a constructor decides the code.
enum gce_BuildStatus : std::int32_t
{
  gce_Built               = 0,
  gce_CoincidentPoints    = 1,
  gce_RadiusBelowZero     = 2,
  gce_AlignedPoints       = 3,
  gce_CenterNotFound      = 4,
  gce_AxisUndefined       = 5,
  gce_DegenerateCone      = 6,
  gce_DegenerateSemiAngle = 7,
  gce_AxesOutOfOrder      = 8,
  gce_SemiAngleOutOfRange = 9,
  gce_RadiiOutOfOrder     = 10,
  gce_FocalBelowZero      = 11,
  gce_ZeroVector          = 12,
  gce_NoPlaneNormal       = 13
};

#endif
