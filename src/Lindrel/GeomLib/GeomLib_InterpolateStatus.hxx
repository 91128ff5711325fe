// Why an interpolation through points failed.
#ifndef GeomLib_InterpolateStatus_HeaderFile
#define GeomLib_InterpolateStatus_HeaderFile

// NoError is the starting value and stands exactly when the curve was built; each failure replaces
// it.
enum GeomLib_InterpolateStatus
{
  GeomLib_InterpolateNoError        = 0,
  GeomLib_InterpolateTooFewPoints   = 1,
  GeomLib_InterpolateDegreeTooLow   = 2,
  GeomLib_InterpolateSingularSystem = 3
};

#endif
