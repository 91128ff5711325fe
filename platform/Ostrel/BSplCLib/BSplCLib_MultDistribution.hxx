// How the multiplicities of a range are distributed (BSplCLib::MultForm).
#ifndef BSplCLib_MultDistribution_HeaderFile
#define BSplCLib_MultDistribution_HeaderFile

enum BSplCLib_MultDistribution
{
  BSplCLib_NonConstant,   // 0: none of the forms below
  BSplCLib_Constant,      // 1: all equal
  BSplCLib_QuasiConstant  // 2: all equal except the first and the last
};

#endif
