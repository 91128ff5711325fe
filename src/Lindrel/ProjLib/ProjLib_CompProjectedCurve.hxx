// The orthogonal projection of a 3D curve onto a surface, followed point by
// point along the curve parameter t and kept as continuous parts.
//
// Where the foot of the normal from the curve leaves the surface's parameter
// box, or none is found, the image breaks off; it may start again further on.
// Each part is a list of points (t, u, v), stored as gp_Pnt (X = t, Y = u,
// Z = v) with t increasing.  The parts are computed once, by the value
// constructors.  The object is also a 2D curve adaptor that evaluates the
// image (u, v) at any t inside a part, starting from an interpolation of the
// part's points and correcting it onto the exact projection.
//
// Copies share the part sequence and the per-part arrays.  Bounds,
// IsSinglePnt, IsUIso, IsVIso and MaxDistance raise Standard_NoSuchObject for
// an index outside 1..NbCurves; D0 (and the evaluations built on it) raises
// Standard_DomainError at a parameter inside no part.
#ifndef ProjLib_CompProjectedCurve_HeaderFile
#define ProjLib_CompProjectedCurve_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <ProjLib_HSequenceOfHSequenceOfPnt.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>

class ProjLib_CompProjectedCurve : public Adaptor2d_Curve2d
{
public:
  DEFINE_STANDARD_ALLOC

  // No surface, no curve, no parts: only a target of copies and Load.
  Standard_EXPORT ProjLib_CompProjectedCurve();

  // Computes the parts with no limit on the distance to the surface.
  Standard_EXPORT ProjLib_CompProjectedCurve(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_HCurve)& C,
                                             const Standard_Real TolU, const Standard_Real TolV);

  // Computes the parts; a positive MaxDist drops the whole projection when a
  // part starts farther than MaxDist from the curve.
  Standard_EXPORT ProjLib_CompProjectedCurve(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_HCurve)& C,
                                             const Standard_Real TolU, const Standard_Real TolV,
                                             const Standard_Real MaxDist);

  // Computes the parts; expects an object freshly made by a value constructor.
  Standard_EXPORT void Init();

  // Replace a handle without recomputing the parts.
  Standard_EXPORT void Load(const Handle(Adaptor3d_HSurface)& S);
  Standard_EXPORT void Load(const Handle(Adaptor3d_HCurve)& C);

  const Handle(Adaptor3d_HSurface)& GetSurface() const noexcept { return mySurface; }
  const Handle(Adaptor3d_HCurve)&   GetCurve() const noexcept { return myCurve; }
  void GetTolerance(Standard_Real& TolU, Standard_Real& TolV) const noexcept
  {
    TolU = myTolU;
    TolV = myTolV;
  }
  const Handle(ProjLib_HSequenceOfHSequenceOfPnt)& GetSequence() const noexcept { return mySequence; }

  Standard_Integer NbCurves() const noexcept { return myNbCurves; }

  // The t of the first and of the last point of part Index.
  Standard_EXPORT void Bounds(const Standard_Integer Index, Standard_Real& Udeb, Standard_Real& Ufin) const;

  // Whether part Index reduces to one point; P is its first (u, v).
  Standard_EXPORT Standard_Boolean IsSinglePnt(const Standard_Integer Index, gp_Pnt2d& P) const;

  // Whether part Index lies on a u (v) iso-line; U (V) is its first u (v).
  Standard_EXPORT Standard_Boolean IsUIso(const Standard_Integer Index, Standard_Real& U) const;
  Standard_EXPORT Standard_Boolean IsVIso(const Standard_Integer Index, Standard_Real& V) const;

  // The largest distance between a curve point and its image in part Index.
  Standard_EXPORT Standard_Real MaxDistance(const Standard_Integer Index) const;

  // The 3D curve's range (not the parts').
  Standard_EXPORT Standard_Real FirstParameter() const override;
  Standard_EXPORT Standard_Real LastParameter() const override;

  // Intervals of the curve's range cut at the part bounds, at the curve's
  // breaks of continuity S and where the image crosses the surface's breaks
  // of the next order.  G1 and G2 raise Standard_OutOfRange.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  // Reuses the bounds of the last NbIntervals (whatever its continuity).
  Standard_EXPORT void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  // A copy sharing the parts, with the 3D curve trimmed to [First, Last].
  Standard_EXPORT Handle(Adaptor2d_HCurve2d) Trim(const Standard_Real First, const Standard_Real Last,
                                                  const Standard_Real Tol) const override;

  Standard_EXPORT gp_Pnt2d Value(const Standard_Real U) const override;
  Standard_EXPORT void     D0(const Standard_Real U, gp_Pnt2d& P) const override;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const override;
  Standard_EXPORT void D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const override;
  // N = 1 or 2; Standard_OutOfRange below, Standard_NotImplemented above.
  Standard_EXPORT gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const override;

  // Always GeomAbs_OtherCurve.
  Standard_EXPORT GeomAbs_CurveType GetType() const override;

  Standard_EXPORT ~ProjLib_CompProjectedCurve() override;

private:
  void BuildIntervals(const GeomAbs_Shape S) const;

  Handle(Adaptor3d_HSurface)                mySurface;
  Handle(Adaptor3d_HCurve)                  myCurve;
  Standard_Integer                          myNbCurves;
  Handle(ProjLib_HSequenceOfHSequenceOfPnt) mySequence;
  Standard_Real                             myTolU;
  Standard_Real                             myTolV;
  Standard_Real                             myMaxDist;
  Handle(TColStd_HArray1OfBoolean)          myUIso;
  Handle(TColStd_HArray1OfBoolean)          myVIso;
  Handle(TColStd_HArray1OfBoolean)          mySinglePoints;
  Handle(TColStd_HArray1OfReal)             myMaxDistances;
  mutable Handle(TColStd_HArray1OfReal)     myIntervals;
};

#endif
