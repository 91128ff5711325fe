// A frame that follows a guide met by the path's normal planes: the
// tangent is the path's Frenet tangent, the normal points from the path
// point to the guide point in the plane normal to that tangent, and the
// binormal completes the frame.  The guide point is a root search started
// from a table of 20 plane/guide intersections built when the path is set.
#ifndef GeomFill_GuideTrihedronPlan_HeaderFile
#define GeomFill_GuideTrihedronPlan_HeaderFile

#include <GeomFill_Frenet.hxx>
#include <GeomFill_TrihedronWithGuide.hxx>
#include <TColgp_HArray2OfPnt2d.hxx>
#include <math_Vector.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_GuideTrihedronPlan, GeomFill_TrihedronWithGuide)

class GeomFill_GuideTrihedronPlan : public GeomFill_TrihedronWithGuide
{
public:
  Standard_EXPORT explicit GeomFill_GuideTrihedronPlan(const Handle(Adaptor3d_HCurve)& theGuide);

  Standard_EXPORT void                          SetCurve(const Handle(Adaptor3d_HCurve)& thePath) override;
  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;
  GeomFill_PipeError                            ErrorStatus() const override { return myStatus; }
  Standard_EXPORT Handle(Adaptor3d_HCurve)      Guide() const override;

  //! False, with GeomFill_PlaneMissesGuide, where the root search fails.
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  //! Also false where the guide is tangent to the normal plane (the speed
  //! of the guide point is not defined there).
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  //! The Frenet values, and false.
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  //! The path's intervals, for a continuity raised by one order.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  //! Evaluation always uses the whole path: nothing changes.
  void SetInterval(const Standard_Real, const Standard_Real) override {}

  //! The means of 20 frames over the whole path, not normalised.
  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  //! A straight path along a parallel straight guide.
  Standard_EXPORT Standard_Boolean IsConstant() const override;
  Standard_Boolean                 IsOnlyBy3dCurve() const override { return Standard_False; }

  void Origine(const Standard_Real, const Standard_Real) override {}

  DEFINE_STANDARD_RTTI(GeomFill_GuideTrihedronPlan)

private:
  void Init();
  void InitX(const Standard_Real Param);
  // The guide parameter where the normal plane at Param through P meets
  // the guide; false (and the status set) when the search fails.
  Standard_Boolean findGuidePoint(const Standard_Real Param, const gp_Pnt& P, const gp_Vec& Tangent,
                                  Standard_Real& theW);

  Handle(Adaptor3d_HCurve)      myCurve;
  Handle(TColgp_HArray2OfPnt2d) Pole;
  math_Vector                   X;
  math_Vector                   XTol;
  math_Vector                   Inf;
  math_Vector                   Sup;
  Handle(GeomFill_Frenet)       frenet;
  Standard_Integer              myNbPts;
  GeomFill_PipeError            myStatus;
};

#endif
