/*
 * Evaluates the scaled cross product of a path's first and second derivatives, together with its
 * own derivatives up to order 3. Domain, periodicity and intervals are forwarded to the path, the
 * intervals with a raised continuity. Value and DN go through D0 to D3, which read the path afresh
 * at each call.
 */
#include <GeomFill_SnglrFunc.hxx>

#include <Precision.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_RangeError.hxx>

namespace
{
GeomAbs_Shape raisedShape(const GeomAbs_Shape S)
{
  // The value already uses the path's second derivative, so continuity Ck here needs C(k+2) there.
  // C2 would need C4, which has no enumerator, hence CN.
  switch (S)
  {
    case GeomAbs_C0:
      return GeomAbs_C2;
    case GeomAbs_C1:
      return GeomAbs_C3;
    case GeomAbs_C2:
      return GeomAbs_CN;
    default:
      throw Standard_DomainError();
  }
}
} // namespace

GeomFill_SnglrFunc::GeomFill_SnglrFunc(const Handle(Adaptor3d_HCurve)& HC) : myHCurve(HC), myRatio(1.0) {}

Standard_Real GeomFill_SnglrFunc::FirstParameter() const
{
  return myHCurve->FirstParameter();
}

Standard_Real GeomFill_SnglrFunc::LastParameter() const
{
  return myHCurve->LastParameter();
}

Standard_Integer GeomFill_SnglrFunc::NbIntervals(const GeomAbs_Shape S) const
{
  return myHCurve->NbIntervals(raisedShape(S));
}

void GeomFill_SnglrFunc::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myHCurve->Intervals(T, raisedShape(S));
}

Standard_Boolean GeomFill_SnglrFunc::IsPeriodic() const
{
  return myHCurve->IsPeriodic();
}

Standard_Real GeomFill_SnglrFunc::Period() const
{
  return myHCurve->Period();
}

gp_Pnt GeomFill_SnglrFunc::Value(const Standard_Real U) const
{
  gp_Pnt aP;
  D0(U, aP);
  return aP;
}

void GeomFill_SnglrFunc::D0(const Standard_Real U, gp_Pnt& P) const
{
  gp_Pnt aC;
  gp_Vec aC1, aC2;
  myHCurve->D2(U, aC, aC1, aC2);
  // For a circle of radius 2 run by its angle, C' and C'' are perpendicular with length 2, so the
  // value has length 4 at ratio 1.
  P.SetXYZ(myRatio * aC1.Crossed(aC2).XYZ());
}

void GeomFill_SnglrFunc::D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const
{
  gp_Pnt aC;
  gp_Vec aC1, aC2, aC3;
  myHCurve->D3(U, aC, aC1, aC2, aC3);
  P.SetXYZ(myRatio * aC1.Crossed(aC2).XYZ());
  // The product rule also gives C'' ^ C'', which is null, so one term is left.
  V = myRatio * aC1.Crossed(aC3);
}

void GeomFill_SnglrFunc::D2(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const
{
  gp_Pnt aC;
  gp_Vec aC1, aC2, aC3;
  myHCurve->D3(U, aC, aC1, aC2, aC3);
  // The adaptor's D3 stops at the third derivative; higher ones come from DN.
  const gp_Vec aC4 = myHCurve->DN(U, 4);
  P.SetXYZ(myRatio * aC1.Crossed(aC2).XYZ());
  V1 = myRatio * aC1.Crossed(aC3);
  V2 = myRatio * (aC2.Crossed(aC3) + aC1.Crossed(aC4));
}

void GeomFill_SnglrFunc::D3(const Standard_Real U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2, gp_Vec& V3) const
{
  gp_Pnt aC;
  gp_Vec aC1, aC2, aC3;
  myHCurve->D3(U, aC, aC1, aC2, aC3);
  const gp_Vec aC4 = myHCurve->DN(U, 4);
  const gp_Vec aC5 = myHCurve->DN(U, 5);
  P.SetXYZ(myRatio * aC1.Crossed(aC2).XYZ());
  V1 = myRatio * aC1.Crossed(aC3);
  V2 = myRatio * (aC2.Crossed(aC3) + aC1.Crossed(aC4));
  // Differentiating V2 gives C''' ^ C''' = 0 and C'' ^ C4 twice, hence the factor 2.
  V3 = myRatio * (2.0 * aC2.Crossed(aC4) + aC1.Crossed(aC5));
}

gp_Vec GeomFill_SnglrFunc::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    throw Standard_RangeError("GeomFill_SnglrFunc::DN : derivative order below 1");
  if (N > 3)
    throw Standard_NotImplemented("Exception: Derivative order is greater than 3. Cannot compute of derivative.");
  gp_Pnt aP;
  gp_Vec aV1, aV2, aV3;
  switch (N)
  {
    case 1:
      D1(U, aP, aV1);
      return aV1;
    case 2:
      D2(U, aP, aV1, aV2);
      return aV2;
    default:
      D3(U, aP, aV1, aV2, aV3);
      return aV3;
  }
}

Standard_Real GeomFill_SnglrFunc::Resolution(const Standard_Real R3d) const
{
  // Depends on R3d alone; neither the path nor the ratio enters.
  return Precision::Parametric(R3d);
}

GeomAbs_CurveType GeomFill_SnglrFunc::GetType() const
{
  return GeomAbs_OtherCurve;
}
