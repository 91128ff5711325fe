/*
 * Turns the frame of an inner Frenet law into one whose binormal is BN. An evaluation lets the
 * Frenet law fill the output vectors, then overwrites them from BN and the values found there. D0
 * and GetAverageLaw do this through project, while D1 and D2 repeat its two cases with
 * derivatives, so a change to one has to be carried into the others. SetCurve must come before
 * evaluation, since it hands the curve to the inner law.
 */
#include <GeomFill_ConstantBiNormal.hxx>

#include <Precision.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_ConstantBiNormal, GeomFill_TrihedronLaw)

GeomFill_ConstantBiNormal::GeomFill_ConstantBiNormal(const gp_Dir& BiNormal)
    : BN(BiNormal), frenet(new GeomFill_Frenet())
{
}

Handle(GeomFill_TrihedronLaw) GeomFill_ConstantBiNormal::Copy() const
{
  // The copy builds its own Frenet law, so the curve goes in through SetCurve, which reaches both
  // the base class and that law.
  Handle(GeomFill_ConstantBiNormal) aCopy = new GeomFill_ConstantBiNormal(gp_Dir(BN));
  if (!myCurve.IsNull())
    aCopy->SetCurve(myCurve);
  return aCopy;
}

void GeomFill_ConstantBiNormal::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  GeomFill_TrihedronLaw::SetCurve(C);
  if (!C.IsNull())
    frenet->SetCurve(C);
}

void GeomFill_ConstantBiNormal::project(gp_Vec& Tangent, gp_Vec& Normal) const
{
  // With BN = (0, 0, 1) and Tangent = (0.6, 0, 0.8) the cross product is (0, 0.6, 0), which gives
  // Normal (0, 1, 0) and Tangent (1, 0, 0), a right-handed frame with BN.
  const gp_Vec aCross = BN.Crossed(Tangent);
  if (aCross.Magnitude() > Precision::Confusion())
  {
    Normal  = aCross.Normalized();
    Tangent = Normal.Crossed(BN);
  }
  else
  {
    // Tangent is parallel to BN here and cannot be projected. The Frenet normal is perpendicular
    // to the tangent, hence to BN too, and so yields a direction in the plane.
    Tangent = Normal.Crossed(BN).Normalized();
    Normal  = BN.Crossed(Tangent);
  }
}

Standard_Boolean GeomFill_ConstantBiNormal::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                               gp_Vec& BiNormal)
{
  frenet->D0(Param, Tangent, Normal, BiNormal);
  BiNormal = BN;
  project(Tangent, Normal);
  return Standard_True;
}

Standard_Boolean GeomFill_ConstantBiNormal::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                               gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal,
                                               gp_Vec& DBiNormal)
{
  frenet->D1(Param, Tangent, DTangent, Normal, DNormal, BiNormal, DBiNormal);
  BiNormal  = BN;
  DBiNormal = gp_Vec(0.0, 0.0, 0.0);
  if (BN.Crossed(Tangent).Magnitude() > Precision::Confusion())
  {
    // F and DF are taken before Tangent and DTangent are overwritten. BN is constant, so the
    // derivative of a cross product with it has a single term.
    const gp_Vec F  = BN.Crossed(Tangent);
    const gp_Vec DF = BN.Crossed(DTangent);
    Normal          = F.Normalized();
    DNormal         = DNormalized(F, DF);
    Tangent         = Normal.Crossed(BN);
    DTangent        = DNormal.Crossed(BN);
  }
  else
  {
    const gp_Vec F  = Normal.Crossed(BN);
    const gp_Vec DF = DNormal.Crossed(BN);
    Tangent         = F.Normalized();
    DTangent        = DNormalized(F, DF);
    Normal          = BN.Crossed(Tangent);
    DNormal         = BN.Crossed(DTangent);
  }
  return Standard_True;
}

Standard_Boolean GeomFill_ConstantBiNormal::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                               gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal,
                                               gp_Vec& D2Normal, gp_Vec& BiNormal, gp_Vec& DBiNormal,
                                               gp_Vec& D2BiNormal)
{
  frenet->D2(Param, Tangent, DTangent, D2Tangent, Normal, DNormal, D2Normal, BiNormal, DBiNormal, D2BiNormal);
  BiNormal  = BN;
  DBiNormal = D2BiNormal = gp_Vec(0.0, 0.0, 0.0);
  if (BN.Crossed(Tangent).Magnitude() > Precision::Confusion())
  {
    // The same scheme as D1, one order further: the three Frenet tangent vectors must be read
    // before the frame replaces them.
    const gp_Vec F   = BN.Crossed(Tangent);
    const gp_Vec DF  = BN.Crossed(DTangent);
    const gp_Vec D2F = BN.Crossed(D2Tangent);
    Normal           = F.Normalized();
    DNormal          = DNormalized(F, DF);
    D2Normal         = D2Normalized(F, DF, D2F);
    Tangent          = Normal.Crossed(BN);
    DTangent         = DNormal.Crossed(BN);
    D2Tangent        = D2Normal.Crossed(BN);
  }
  else
  {
    const gp_Vec F   = Normal.Crossed(BN);
    const gp_Vec DF  = DNormal.Crossed(BN);
    const gp_Vec D2F = D2Normal.Crossed(BN);
    Tangent          = F.Normalized();
    DTangent         = DNormalized(F, DF);
    D2Tangent        = D2Normalized(F, DF, D2F);
    Normal           = BN.Crossed(Tangent);
    DNormal          = BN.Crossed(DTangent);
    D2Normal         = BN.Crossed(D2Tangent);
  }
  return Standard_True;
}

Standard_Integer GeomFill_ConstantBiNormal::NbIntervals(const GeomAbs_Shape S) const
{
  return frenet->NbIntervals(S);
}

void GeomFill_ConstantBiNormal::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  frenet->Intervals(T, S);
}

void GeomFill_ConstantBiNormal::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  frenet->GetAverageLaw(ATangent, ANormal, ABiNormal);
  ABiNormal = BN;
  project(ATangent, ANormal);
}

Standard_Boolean GeomFill_ConstantBiNormal::IsConstant() const
{
  return frenet->IsConstant();
}

Standard_Boolean GeomFill_ConstantBiNormal::IsOnlyBy3dCurve() const
{
  gp_Dir anAxis;
  if (!lineOrConicAxis(*myCurve, anAxis))
    return Standard_False;
  // The axis is the direction of a line but the normal of a conic's plane, so a line needs a right
  // angle to BN, and a conic an angle of 0 or pi.
  const Standard_Real anAngle = anAxis.Angle(gp_Dir(BN));
  if (myCurve->GetType() == GeomAbs_Line)
    return std::abs(M_PI / 2.0 - anAngle) <= Precision::Angular();
  return anAngle <= Precision::Angular() || M_PI - anAngle <= Precision::Angular();
}
