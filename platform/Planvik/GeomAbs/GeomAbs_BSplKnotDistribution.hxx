#ifndef GeomAbs_BSplKnotDistribution_HeaderFile
#define GeomAbs_BSplKnotDistribution_HeaderFile

//! Distribution of the knots of a B-spline.
enum GeomAbs_BSplKnotDistribution
{
  GeomAbs_NonUniform = 0,
  GeomAbs_Uniform = 1,
  GeomAbs_QuasiUniform = 2,
  GeomAbs_PiecewiseBezier = 3
};

#endif
