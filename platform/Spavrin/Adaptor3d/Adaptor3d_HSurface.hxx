// A surface adaptor shared by handle.  A derived class holds the adaptor
// and gives it through Surface; the operations below forward to it.
#ifndef Adaptor3d_HSurface_HeaderFile
#define Adaptor3d_HSurface_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <MMgt_TShared.hxx>

// The handle type has to be known before the class body, since UTrim, VTrim and BasisSurface
// return it.
DEFINE_STANDARD_HANDLE(Adaptor3d_HSurface, MMgt_TShared)

class Adaptor3d_HSurface : public MMgt_TShared
{
public:
  // Routes new and delete for this class through the Open CASCADE memory manager.
  DEFINE_STANDARD_ALLOC

  virtual const Adaptor3d_Surface& Surface() const = 0;

  // The bounds are read through the virtual Surface on each call and not cached, so they follow
  // the adaptor if a derived class replaces it.
  Standard_Real    FirstUParameter() const { return Surface().FirstUParameter(); }
  Standard_Real    LastUParameter() const { return Surface().LastUParameter(); }
  Standard_Real    FirstVParameter() const { return Surface().FirstVParameter(); }
  Standard_Real    LastVParameter() const { return Surface().LastVParameter(); }
  GeomAbs_Shape    UContinuity() const { return Surface().UContinuity(); }
  GeomAbs_Shape    VContinuity() const { return Surface().VContinuity(); }
  // Call this before UIntervals with the same S: the array there needs one entry more than the
  // count, so 3 intervals take 4 bounds.
  Standard_Integer NbUIntervals(const GeomAbs_Shape S) const { return Surface().NbUIntervals(S); }
  Standard_Integer NbVIntervals(const GeomAbs_Shape S) const { return Surface().NbVIntervals(S); }
  void UIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const { Surface().UIntervals(T, S); }
  void VIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const { Surface().VIntervals(T, S); }
  // The trimmed surface comes back through a handle; the call is const and leaves the range of
  // this object as it was.
  Handle(Adaptor3d_HSurface) UTrim(const Standard_Real First, const Standard_Real Last,
                                   const Standard_Real Tol) const
  {
    return Surface().UTrim(First, Last, Tol);
  }
  Handle(Adaptor3d_HSurface) VTrim(const Standard_Real First, const Standard_Real Last,
                                   const Standard_Real Tol) const
  {
    return Surface().VTrim(First, Last, Tol);
  }
  Standard_Boolean IsUClosed() const { return Surface().IsUClosed(); }
  Standard_Boolean IsVClosed() const { return Surface().IsVClosed(); }
  Standard_Boolean IsUPeriodic() const { return Surface().IsUPeriodic(); }
  // Ask IsUPeriodic first, because a period has a meaning only in a periodic direction; the same
  // holds for VPeriod and IsVPeriodic.
  Standard_Real    UPeriod() const { return Surface().UPeriod(); }
  Standard_Boolean IsVPeriodic() const { return Surface().IsVPeriodic(); }
  Standard_Real    VPeriod() const { return Surface().VPeriod(); }
  gp_Pnt           Value(const Standard_Real U, const Standard_Real V) const { return Surface().Value(U, V); }
  void             D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const { Surface().D0(U, V, P); }
  void D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V) const
  {
    Surface().D1(U, V, P, D1U, D1V);
  }
  // The two pure second derivatives come before the mixed one. All are gp_Vec references, so a
  // swapped pair would still compile.
  void D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V, gp_Vec& D2U,
          gp_Vec& D2V, gp_Vec& D2UV) const
  {
    Surface().D2(U, V, P, D1U, D1V, D2U, D2V, D2UV);
  }
  // The third derivatives end with the mixed ones, twice in U and once in V before once in U and
  // twice in V.
  void D3(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V, gp_Vec& D2U,
          gp_Vec& D2V, gp_Vec& D2UV, gp_Vec& D3U, gp_Vec& D3V, gp_Vec& D3UUV, gp_Vec& D3UVV) const
  {
    Surface().D3(U, V, P, D1U, D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV, D3UVV);
  }
  // Nu and Nv are the derivative orders in each direction: (1, 0) is the D1U of D1, and (1, 1) is
  // the D2UV of D2.
  gp_Vec DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu, const Standard_Integer Nv) const
  {
    return Surface().DN(U, V, Nu, Nv);
  }
  // Turns a 3D distance into a parameter step. On a cylinder of radius 10, a distance of 0.01 is
  // about 0.001 in U, which is an angle.
  Standard_Real       UResolution(const Standard_Real R3d) const { return Surface().UResolution(R3d); }
  Standard_Real       VResolution(const Standard_Real R3d) const { return Surface().VResolution(R3d); }
  // Callers branch on this kind before they use an accessor below: Plane belongs to GeomAbs_Plane,
  // Cylinder to GeomAbs_Cylinder, and so on.
  GeomAbs_SurfaceType GetType() const { return Surface().GetType(); }
  gp_Pln              Plane() const { return Surface().Plane(); }
  gp_Cylinder         Cylinder() const { return Surface().Cylinder(); }
  gp_Cone             Cone() const { return Surface().Cone(); }
  gp_Sphere           Sphere() const { return Surface().Sphere(); }
  gp_Torus            Torus() const { return Surface().Torus(); }
  Standard_Integer    UDegree() const { return Surface().UDegree(); }
  Standard_Integer    NbUPoles() const { return Surface().NbUPoles(); }
  Standard_Integer    VDegree() const { return Surface().VDegree(); }
  Standard_Integer    NbVPoles() const { return Surface().NbVPoles(); }
  Standard_Integer    NbUKnots() const { return Surface().NbUKnots(); }
  Standard_Integer    NbVKnots() const { return Surface().NbVKnots(); }
  Standard_Boolean    IsURational() const { return Surface().IsURational(); }
  Standard_Boolean    IsVRational() const { return Surface().IsVRational(); }
  // Defined in the source file, which includes the Geom headers that this header does not include
  // itself.
  Standard_EXPORT Handle(Geom_BezierSurface)  Bezier() const;
  Standard_EXPORT Handle(Geom_BSplineSurface) BSpline() const;
  gp_Ax1                                      AxeOfRevolution() const { return Surface().AxeOfRevolution(); }
  gp_Dir                                      Direction() const { return Surface().Direction(); }
  // Serves surfaces of revolution and extrusion; Adaptor3d_HSurfaceTool takes its sample count
  // along the meridian or profile from such a curve.
  Standard_EXPORT Handle(Adaptor3d_HCurve)    BasisCurve() const;
  Standard_EXPORT Handle(Adaptor3d_HSurface)  BasisSurface() const;
  // Goes with BasisSurface: together they describe an offset surface.
  Standard_Real                               OffsetValue() const { return Surface().OffsetValue(); }

  DEFINE_STANDARD_RTTI(Adaptor3d_HSurface)
};

#endif
