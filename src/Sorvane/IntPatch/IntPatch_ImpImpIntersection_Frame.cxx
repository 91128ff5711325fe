/*
 * Works out crossing types, touching sides, isolated points and circle frames from the quadrics'
 * normals and axes; the normals are made unit first, so that results depend on angles and not on
 * the size of a gradient.
 */
#include <IntPatch_ImpImpIntersection_Frame.hxx>

gp_Vec IntPatch_ImpImpIntersection_Frame::UnitNormal(const IntSurf_Quadric& Q, const gp_Pnt& P)
{
  gp_Vec             aN   = Q.Normale(P);
  const Standard_Real aMag = aN.Magnitude();
  // A zero normal is returned as it is. Its products are then 0, so a positive threshold leads to
  // Undecided.
  if (aMag > 0.0)
    aN /= aMag;
  return aN;
}

Standard_Real IntPatch_ImpImpIntersection_Frame::CrossingValue(const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2,
                                                              const gp_Pnt& P, const gp_Vec& T)
{
  // Swapping Q1 and Q2 or reversing T changes the sign, so the order of the arguments decides
  // which surface gets Out.
  return T.Dot(UnitNormal(Q2, P).Crossed(UnitNormal(Q1, P)));
}

void IntPatch_ImpImpIntersection_Frame::CrossingTypes(const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2,
                                                      const gp_Pnt& P, const gp_Vec& T, const Standard_Real Threshold,
                                                      IntSurf_TypeTrans& Trans1, IntSurf_TypeTrans& Trans2)
{
  const Standard_Real d = CrossingValue(Q1, Q2, P, T);
  if (d > Threshold)
  {
    Trans1 = IntSurf_Out;
    Trans2 = IntSurf_In;
  }
  else if (Threshold <= 0.0 || d < -Threshold)
  {
    Trans1 = IntSurf_In;
    Trans2 = IntSurf_Out;
  }
  else
  {
    Trans1 = IntSurf_Undecided;
    Trans2 = IntSurf_Undecided;
  }
}

IntPatch_Point IntPatch_ImpImpIntersection_Frame::MakePoint(const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2,
                                                            const gp_Pnt& P, const Standard_Real Tol,
                                                            const Standard_Boolean Tangent)
{
  IntPatch_Point aPt;
  aPt.SetValue(P, Tol, Tangent);
  Standard_Real u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
  // Parameters are stored in the order of the arguments, Q1 first.
  Q1.Parameters(P, u1, v1);
  Q2.Parameters(P, u2, v2);
  aPt.SetSurfaceParameters(u1, v1, u2, v2);
  return aPt;
}

gp_Ax2 IntPatch_ImpImpIntersection_Frame::MakeFrameOnSurfaceAxes(const gp_Pnt& P, const gp_Ax3& A)
{
  return gp_Ax2(P, A.Direction(), A.XDirection());
}

void IntPatch_ImpImpIntersection_Frame::SeatCircleOnSphere(const gp_Sphere& S, gp_Circ& C, const Standard_Real TolAng)
{
  // The angle lies within [0, pi], so the two ends of that interval stand for equal and opposite
  // directions.
  const Standard_Real anAngle = C.Axis().Direction().Angle(S.Position().Direction());
  if (anAngle <= TolAng || anAngle >= M_PI - TolAng)
    seat(S.Position(), C);
}

void IntPatch_ImpImpIntersection_Frame::TouchingSides(const IntSurf_Quadric& QA, const IntSurf_Quadric& QB,
                                                      const gp_Pnt& P, const gp_Vec& V, Standard_Boolean& OutsideA,
                                                      Standard_Boolean& OutsideB)
{
  const gp_Vec           aNA = UnitNormal(QA, P);
  const Standard_Boolean a   = aNA.Dot(V) > 0.0;
  const Standard_Boolean b   = aNA.Dot(UnitNormal(QB, P)) > 0.0;
  // With a true and b false both are outside; with both false both are inside. Equal a and b put A
  // inside.
  OutsideA                   = a != b;
  OutsideB                   = a;
}
