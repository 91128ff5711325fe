#ifndef GeomAbs_SurfaceType_HeaderFile
#define GeomAbs_SurfaceType_HeaderFile

//! Kind of a surface behind an adaptor.  0 to 4 are the elementary kinds.
enum GeomAbs_SurfaceType
{
  GeomAbs_Plane = 0,
  GeomAbs_Cylinder = 1,
  GeomAbs_Cone = 2,
  GeomAbs_Sphere = 3,
  GeomAbs_Torus = 4,
  GeomAbs_BezierSurface = 5,
  GeomAbs_BSplineSurface = 6,
  GeomAbs_SurfaceOfRevolution = 7,
  GeomAbs_SurfaceOfExtrusion = 8,
  GeomAbs_OffsetSurface = 9,
  GeomAbs_OtherSurface = 10
};

#endif
