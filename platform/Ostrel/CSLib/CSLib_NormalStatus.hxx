// What the normal computations of CSLib found at a point of a surface.
//
// The values are read as integers by callers, so their order is fixed:
//   0 CSLib_Singular                 no normal can be found
//   1 CSLib_Defined                  the normal is defined (first derivatives,
//                                    or the limit from higher orders)
//   2 CSLib_InfinityOfSolutions      the normal depends on the direction of
//                                    approach: infinitely many normals
//   3 CSLib_D1NuIsNull               D1U is null (by magnitude); with the
//                                    second derivatives: the normal was found
//   4 CSLib_D1NvIsNull               D1V is null; likewise
//   5 CSLib_D1NuIsParallelD1Nv       D1U and D1V are not null but parallel:
//                                    any direction normal to both will do
//   6 CSLib_D1NuNvRatioIsNull        |D1U| / |D1V| is below the tolerance
//   7 CSLib_D1NvNuRatioIsNull        |D1V| / |D1U| is below the tolerance
//   8 CSLib_D1NuIsNullAndD1NvIsNull  both are null; with the second
//                                    derivatives: the normal was found
#ifndef CSLib_NormalStatus_HeaderFile
#define CSLib_NormalStatus_HeaderFile

enum CSLib_NormalStatus
{
  CSLib_Singular                = 0,
  CSLib_Defined                 = 1,
  CSLib_InfinityOfSolutions     = 2,
  CSLib_D1NuIsNull              = 3,
  CSLib_D1NvIsNull              = 4,
  CSLib_D1NuIsParallelD1Nv      = 5,
  CSLib_D1NuNvRatioIsNull       = 6,
  CSLib_D1NvNuRatioIsNull       = 7,
  CSLib_D1NuIsNullAndD1NvIsNull = 8
};

#endif
