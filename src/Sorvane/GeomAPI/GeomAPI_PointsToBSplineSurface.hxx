// Approximation or interpolation of a grid of 3D points, or of heights
// over a regular XY grid, by one B-spline surface.
//
// Two stages: the rows of the grid (points (i, 1) .. (i, C)) are fitted at
// once as curves on one knot vector, which gives the V direction; the
// poles of those curves are then fitted at once across the rows, which
// gives the U direction and the surface's poles.  The least-squares driver
// interpolates when the tolerance is not positive (cubic with simple
// knots, degree 1 across two rows or columns) and approximates otherwise;
// its requested continuity acts on the V direction only.  The variational
// smoothing (three criterion weights) gives both directions the requested
// continuity.  On heights the surface's parameters are its X and Y: row i
// lies at X = X0 + dX (i - 1), column j at Y = Y0 + dY (j - 1).
//
// The driver always leaves a surface, so its variants end done whether the
// tolerance was met or not, which is not reported.  The variational Init
// gives no surface, and no exception, when the smoothing cannot be set up
// or fails; it then leaves the object as it was.  Grids start at (1, 1);
// fewer than two rows or columns raise Standard_ConstructionError (empty
// message).  A point, height, tolerance, weight or grid step that is not
// finite leaves the object not done, without a surface.  Surface and the conversion to a handle raise StdFail_NotDone
// "GeomAPI_PointsToBSplineSurface: Surface not done" before a success.
#ifndef GeomAPI_PointsToBSplineSurface_HeaderFile
#define GeomAPI_PointsToBSplineSurface_HeaderFile

#include <Approx_ParametrizationType.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

class GeomAPI_PointsToBSplineSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_PointsToBSplineSurface();

  Standard_EXPORT GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt& Points, const Standard_Integer DegMin = 3,
                                                 const Standard_Integer DegMax = 8,
                                                 const GeomAbs_Shape Continuity = GeomAbs_C2,
                                                 const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt& Points,
                                                 const Approx_ParametrizationType ParType,
                                                 const Standard_Integer DegMin = 3,
                                                 const Standard_Integer DegMax = 8,
                                                 const GeomAbs_Shape Continuity = GeomAbs_C2,
                                                 const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT GeomAPI_PointsToBSplineSurface(const TColgp_Array2OfPnt& Points, const Standard_Real Weight1,
                                                 const Standard_Real Weight2, const Standard_Real Weight3,
                                                 const Standard_Integer DegMax = 8,
                                                 const GeomAbs_Shape Continuity = GeomAbs_C2,
                                                 const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT GeomAPI_PointsToBSplineSurface(const TColStd_Array2OfReal& ZPoints, const Standard_Real X0,
                                                 const Standard_Real dX, const Standard_Real Y0,
                                                 const Standard_Real dY, const Standard_Integer DegMin = 3,
                                                 const Standard_Integer DegMax = 8,
                                                 const GeomAbs_Shape Continuity = GeomAbs_C2,
                                                 const Standard_Real Tol3D = 1.0e-3);

  // Chord-length parameters.
  Standard_EXPORT void Init(const TColgp_Array2OfPnt& Points, const Standard_Integer DegMin = 3,
                            const Standard_Integer DegMax = 8, const GeomAbs_Shape Continuity = GeomAbs_C2,
                            const Standard_Real Tol3D = 1.0e-3);
  Standard_EXPORT void Init(const TColgp_Array2OfPnt& Points, const Approx_ParametrizationType ParType,
                            const Standard_Integer DegMin = 3, const Standard_Integer DegMax = 8,
                            const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Real Tol3D = 1.0e-3);
  // Variational smoothing with the three criterion weights (none
  // negative) and a continuity of C0, C1 or C2.
  Standard_EXPORT void Init(const TColgp_Array2OfPnt& Points, const Standard_Real Weight1,
                            const Standard_Real Weight2, const Standard_Real Weight3,
                            const Standard_Integer DegMax = 8, const GeomAbs_Shape Continuity = GeomAbs_C2,
                            const Standard_Real Tol3D = 1.0e-3);
  // Heights: ZPoints(i, j) is the Z over (X0 + dX (i - 1), Y0 + dY (j - 1)).
  Standard_EXPORT void Init(const TColStd_Array2OfReal& ZPoints, const Standard_Real X0, const Standard_Real dX,
                            const Standard_Real Y0, const Standard_Real dY, const Standard_Integer DegMin = 3,
                            const Standard_Integer DegMax = 8, const GeomAbs_Shape Continuity = GeomAbs_C2,
                            const Standard_Real Tol3D = 1.0e-3);

  // Interpolation: the driver with degrees 3, continuity C2, tolerance -1.
  Standard_EXPORT void Interpolate(const TColgp_Array2OfPnt& Points);
  Standard_EXPORT void Interpolate(const TColgp_Array2OfPnt& Points, const Approx_ParametrizationType ParType);
  Standard_EXPORT void Interpolate(const TColStd_Array2OfReal& ZPoints, const Standard_Real X0,
                                   const Standard_Real dX, const Standard_Real Y0, const Standard_Real dY);

  Standard_EXPORT const Handle(Geom_BSplineSurface)& Surface() const;
  operator Handle(Geom_BSplineSurface)() const { return Surface(); }

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

private:
  // Leaves the object not done, without a surface (non-finite input).
  void refuse();

  Standard_Boolean            myIsDone;
  Handle(Geom_BSplineSurface) mySurface;
};

#endif
