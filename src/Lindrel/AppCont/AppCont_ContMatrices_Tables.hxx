// The constant tables behind AppCont_ContMatrices (generated file
// AppCont_ContMatrices_Tables.cxx); not for direct use.
#ifndef AppCont_ContMatrices_Tables_HeaderFile
#define AppCont_ContMatrices_Tables_HeaderFile

extern const double AppCont_MMatrixTable[4899];
extern const double AppCont_InvMMatrixTable[4899];
extern const double AppCont_IBPMatrixTable[4900];
extern const double AppCont_IBTMatrixTable[3795];

#endif
