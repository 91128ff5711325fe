#ifndef FairCurve_AnalysisCode_HeaderFile
#define FairCurve_AnalysisCode_HeaderFile

//! The result of a fair-curve computation; the energies report their
//! status with the same values.
enum FairCurve_AnalysisCode
{
  FairCurve_Ok,
  FairCurve_NotConverged,
  FairCurve_InfiniteSliding,
  FairCurve_NullHeight
};

#endif
