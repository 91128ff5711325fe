// A frame that does not twist: the path is sampled at knots (ten a piece
// of infinite continuity) and the frame carried from knot to knot by the
// smallest rotation turning the previous tangent into the next; between
// knots the frame of the knot below is turned onto the local tangent.
// Lines and conics are answered by an inner Frenet frame.  Outside that
// case the derivatives are zero.
#ifndef GeomFill_DiscreteTrihedron_HeaderFile
#define GeomFill_DiscreteTrihedron_HeaderFile

#include <GeomFill_Frenet.hxx>
#include <GeomFill_HSequenceOfAx2.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_DiscreteTrihedron, GeomFill_TrihedronLaw)

class GeomFill_DiscreteTrihedron : public GeomFill_TrihedronLaw
{
public:
  Standard_EXPORT GeomFill_DiscreteTrihedron();

  Standard_EXPORT Handle(GeomFill_TrihedronLaw) Copy() const override;
  Standard_EXPORT void                          SetCurve(const Handle(Adaptor3d_HCurve)& C) override;

  //! Samples the current path and builds the knots and their frames;
  //! Standard_ConstructionError "GeomFill_DiscreteTrihedron : impassable
  //! singularities on path curve" where the tangent turns back exactly and
  //! halving the gap no longer separates the knots.
  Standard_EXPORT void Init();

  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                      gp_Vec& BiNormal) override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent, gp_Vec& Normal,
                                      gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal) override;
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                      gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                      gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal) override;

  //! The current path's pieces of infinite continuity, whatever S.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;

  Standard_EXPORT void GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal) override;

  Standard_EXPORT Standard_Boolean IsConstant() const override;
  Standard_Boolean                 IsOnlyBy3dCurve() const override { return Standard_True; }

  DEFINE_STANDARD_RTTI(GeomFill_DiscreteTrihedron)

private:
  // The unit tangent at theU: from C', or where C' vanishes from a chord
  // to a point a tenth of the way to theTowards.
  gp_Dir tangentAt(const Standard_Real theU, const Standard_Real theTowards, gp_Pnt& thePoint) const;

  gp_Pnt                          myPoint;
  Handle(GeomFill_HSequenceOfAx2) myTrihedrons;
  Handle(TColStd_HSequenceOfReal) myKnots;
  Handle(GeomFill_Frenet)         myFrenet;
  Standard_Boolean                myUseFrenet;
};

#endif
