// Why a local continuity analysis of two curves or two surfaces stopped.
#ifndef LocalAnalysis_StatusErrorType_HeaderFile
#define LocalAnalysis_StatusErrorType_HeaderFile

enum LocalAnalysis_StatusErrorType
{
  LocalAnalysis_FirstDerivativeIsNull,
  LocalAnalysis_SecondDerivativeIsNull,
  LocalAnalysis_TangentIsUndefined,
  LocalAnalysis_NormalIsUndefined,
  LocalAnalysis_CurvatureIsUndefined
};

#endif
