// The Frenet frame of a path: unit tangent T, unit binormal B along
// T ^ C'' and normal N = B ^ T.
//
// The frame is undefined where C' ^ C'' vanishes.  Setting a path other
// than a line or a conic searches those parameters and keeps a small
// neighbourhood around each; inside one the frame is built from the first
// derivatives of higher order that do not vanish, oriented like the frame
// two half-widths away towards the middle of the current interval.  Where
// the first derivative vanishes elsewhere, the frame ten small steps away
// is turned onto an estimate of the tangent direction.
#ifndef GeomFill_Frenet_HeaderFile
#define GeomFill_Frenet_HeaderFile

#include <GeomFill_TrihedronLaw.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_Frenet, GeomFill_TrihedronLaw)

class GeomFill_Frenet : public GeomFill_TrihedronLaw
{
public:
  Standard_EXPORT GeomFill_Frenet();

  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;

  //! Stores the path; for a path other than a line or a conic the
  //! singular parameters are searched (Init).
  Standard_EXPORT void SetCurve(const Handle(Adaptor3d_HCurve)& C) override;

  //! Searches the singular parameters of the whole path and builds their
  //! neighbourhoods.
  Standard_EXPORT void Init();

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  //! The path's intervals of continuity S raised by two orders (G1 and G2
  //! raise Standard_OutOfRange), cut at the singular parameters.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  //! True for a straight path.
  Standard_EXPORT Standard_Boolean IsConstant() const override;
  Standard_Boolean                 IsOnlyBy3dCurve() const override { return Standard_True; }

  DEFINE_STANDARD_RTTI(GeomFill_Frenet)

private:
  Standard_Boolean IsSingular(const Standard_Real U, Standard_Integer& Index) const;
  Standard_Boolean DoSingular(const Standard_Real U, const Standard_Integer Index, gp_Vec& Tangent,
                              gp_Vec& BiNormal, Standard_Integer& n, Standard_Integer& k, Standard_Integer& TFlag,
                              Standard_Integer& BNFlag, Standard_Real& Delta);
  Standard_Boolean SingularD0(const Standard_Real Param, const Standard_Integer Index, gp_Vec& Tangent,
                              gp_Vec& Normal, gp_Vec& BiNormal, Standard_Real& Delta);
  Standard_Boolean SingularD1(const Standard_Real Param, const Standard_Integer Index, gp_Vec& Tangent,
                              gp_Vec& DTangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal,
                              gp_Vec& DBiNormal, Standard_Real& Delta);
  Standard_Boolean SingularD2(const Standard_Real Param, const Standard_Integer Index, gp_Vec& Tangent,
                              gp_Vec& DTangent, gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal,
                              gp_Vec& D2Normal, gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal,
                              Standard_Real& Delta);
  Standard_Boolean RotateTrihedron(gp_Vec& Tangent, gp_Vec& Normal, gp_Vec& BiNormal,
                                   const gp_Vec& NewTangent) const;

  // The path's bounds of continuity S raised, fused with the singular
  // parameters.
  void fusedBounds(const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds) const;

  // D0 where the first derivative vanishes at Param + Delta.
  Standard_Boolean vanishingTangentD0(const Standard_Real Param, const Standard_Real Delta, gp_Vec& Tangent,
                                      gp_Vec& Normal, gp_Vec& BiNormal);

  gp_Pnt                        myPoint;
  Handle(TColStd_HArray1OfReal) mySngl;
  Handle(TColStd_HArray1OfReal) mySnglLen;
  Standard_Boolean              isSngl;
  // Set while the vanishing-tangent treatment evaluates the frame at its
  // shifted parameter: a second vanishing tangent there is not shifted
  // again, so two such points ten steps apart cannot send it back and forth.
  Standard_Boolean              myInShift;
};

#endif
