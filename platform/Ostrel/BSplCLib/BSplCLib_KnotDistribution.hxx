// How the knots of a range are spaced (BSplCLib::KnotForm).
#ifndef BSplCLib_KnotDistribution_HeaderFile
#define BSplCLib_KnotDistribution_HeaderFile

enum BSplCLib_KnotDistribution
{
  BSplCLib_NonUniform, // 0: the gaps differ
  BSplCLib_Uniform     // 1: evenly spaced
};

#endif
