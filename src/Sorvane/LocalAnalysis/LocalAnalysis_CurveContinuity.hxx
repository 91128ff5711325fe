// How well two curves join at one parameter on each: the distance of the
// points (C0), angle and length ratio of the first and second derivatives
// (C1, C2), angle of the tangents (G1), angle of the principal normals and
// relative difference of the curvatures (G2).  The measures of the asked
// order are computed by the constructor.
#ifndef LocalAnalysis_CurveContinuity_HeaderFile
#define LocalAnalysis_CurveContinuity_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <LocalAnalysis_StatusErrorType.hxx>
#include <Standard_DefineAlloc.hxx>

class GeomLProp_CLProps;

class LocalAnalysis_CurveContinuity
{
public:
  DEFINE_STANDARD_ALLOC

  //! Analyses the junction of Curv1 at u1 and Curv2 at u2 in the order
  //! Order (C0, G1, C1, G2 or C2; any other order computes nothing).
  Standard_EXPORT LocalAnalysis_CurveContinuity(const Handle(Geom_Curve)& Curv1, const Standard_Real u1,
                                                const Handle(Geom_Curve)& Curv2, const Standard_Real u2,
                                                const GeomAbs_Shape Order, const Standard_Real EpsNul,
                                                const Standard_Real EpsC0, const Standard_Real EpsC1,
                                                const Standard_Real EpsC2, const Standard_Real EpsG1,
                                                const Standard_Real EpsG2, const Standard_Real Percent,
                                                const Standard_Real Maxlen);

  Standard_Boolean              IsDone() const noexcept { return isDone; }
  LocalAnalysis_StatusErrorType StatusError() const noexcept { return statusError; }

  Standard_EXPORT GeomAbs_Shape ContinuityStatus() const;
  Standard_EXPORT Standard_Real C0Value() const;
  Standard_EXPORT Standard_Real C1Angle() const;
  Standard_EXPORT Standard_Real C1Ratio() const;
  Standard_EXPORT Standard_Real C2Angle() const;
  Standard_EXPORT Standard_Real C2Ratio() const;
  Standard_EXPORT Standard_Real G1Angle() const;
  Standard_EXPORT Standard_Real G2Angle() const;
  Standard_EXPORT Standard_Real G2CurvatureVariation() const;

  Standard_EXPORT Standard_Boolean IsC0() const;
  Standard_EXPORT Standard_Boolean IsC1() const;
  Standard_EXPORT Standard_Boolean IsC2() const;
  Standard_EXPORT Standard_Boolean IsG1() const;
  Standard_EXPORT Standard_Boolean IsG2() const;

private:
  void CurvC0(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2);
  void CurvC1(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2);
  void CurvC2(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2);
  void CurvG1(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2);
  void CurvG2(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2);
  void checkDone() const;
  void fail(const LocalAnalysis_StatusErrorType theStatus) noexcept;

  Standard_Real                 c0Value              = 0.0;
  Standard_Real                 c1Angle              = 0.0;
  Standard_Real                 c2Angle              = 0.0;
  Standard_Real                 g1Angle              = 0.0;
  Standard_Real                 g2Angle              = 0.0;
  Standard_Real                 firstCurvature       = 0.0;
  Standard_Real                 secondCurvature      = 0.0;
  Standard_Real                 g2CurvatureVariation = 0.0;
  Standard_Real                 c1Ratio              = 0.0;
  Standard_Real                 c2Ratio              = 0.0;
  GeomAbs_Shape                 order                = GeomAbs_C0;
  Standard_Real                 nullTolerance        = 0.0;
  Standard_Real                 c0Tolerance          = 0.0;
  Standard_Real                 c1AngularTolerance   = 0.0;
  Standard_Real                 c2AngularTolerance   = 0.0;
  Standard_Real                 g1AngularTolerance   = 0.0;
  Standard_Real                 g2AngularTolerance   = 0.0;
  Standard_Real                 maxLength            = 0.0;
  Standard_Real                 curvaturePercent     = 0.0;
  Standard_Boolean              isDone               = Standard_True;
  LocalAnalysis_StatusErrorType statusError          = LocalAnalysis_FirstDerivativeIsNull;
};

#endif
