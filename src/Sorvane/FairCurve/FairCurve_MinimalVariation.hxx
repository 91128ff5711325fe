// A batten whose energy also penalises the variation of curvature, with
// a physical ratio in [0, 1] sharing the weight between sagging (1) and the
// variation of curvature (0), and whose ends may also carry an imposed
// curvature (constraint order 2).  Curvature is signed, positive when the
// curve turns counter-clockwise running from P1 to P2.  At an end whose
// curvature is not imposed it is measured after each step.  At an end of
// order 2 a change of curvature is split over several steps when its
// product with the chord length exceeds 2 + |Angle1| + |Angle2|.
#ifndef FairCurve_MinimalVariation_HeaderFile
#define FairCurve_MinimalVariation_HeaderFile

#include <FairCurve_Batten.hxx>

class FairCurve_MinimalVariation : public FairCurve_Batten
{
public:
  DEFINE_STANDARD_ALLOC

  //! The ratio is checked by the first Compute (Standard_DomainError).
  Standard_EXPORT FairCurve_MinimalVariation(const gp_Pnt2d& P1, const gp_Pnt2d& P2, const Standard_Real Heigth,
                                             const Standard_Real Slope = 0, const Standard_Real PhysicalRatio = 0);

  void SetCurvature1(const Standard_Real Curvature) noexcept { NewCurvature1 = Curvature; }
  void SetCurvature2(const Standard_Real Curvature) noexcept { NewCurvature2 = Curvature; }
  void SetPhysicalRatio(const Standard_Real Ratio) noexcept { NewPhysicalRatio = Ratio; }

  Standard_Real GetCurvature1() const noexcept { return OldCurvature1; }
  Standard_Real GetCurvature2() const noexcept { return OldCurvature2; }
  Standard_Real GetPhysicalRatio() const noexcept { return OldPhysicalRatio; }

  Standard_EXPORT Standard_Boolean Compute(FairCurve_AnalysisCode& Code, const Standard_Integer NbIterations = 50,
                                           const Standard_Real Tolerance = 1.0e-3) override;

  Standard_EXPORT void Dump(Standard_OStream& o) const override;

protected:
  Standard_Real    extraRatio() const override;
  Standard_Boolean step(const gp_Vec2d& DeltaP1, const gp_Vec2d& DeltaP2, const Standard_Real DeltaAngle1,
                        const Standard_Real DeltaAngle2, const Standard_Real theRatio, FairCurve_AnalysisCode& Code,
                        const Standard_Integer NbIterations, const Standard_Real Tolerance) override;
  void followFree() override;

private:
  Standard_Real OldCurvature1;
  Standard_Real OldCurvature2;
  Standard_Real OldPhysicalRatio;
  Standard_Real NewCurvature1;
  Standard_Real NewCurvature2;
  Standard_Real NewPhysicalRatio;
};

#endif
