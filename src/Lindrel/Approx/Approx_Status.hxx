// What an approximation driver may do with a range of points: make a
// denser range first (PointsAdded) or approximate it as it is
// (NoPointsAdded); NoApproximation when the range cannot be approximated.
#ifndef Approx_Status_HeaderFile
#define Approx_Status_HeaderFile

enum Approx_Status
{
  Approx_PointsAdded,
  Approx_NoPointsAdded,
  Approx_NoApproximation
};

#endif
