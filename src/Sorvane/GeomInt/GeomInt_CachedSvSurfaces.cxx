/*
 * Answers repeated evaluations of a surface pair from two stored entries and calls the derived
 * Evaluate only when neither matches. Compute leaves the entry that served a successful request in
 * myA, and computeAt, Pnt, Tangency and the two TangencyOnSurf methods depend on this, since they
 * read their item from myA right after the call. Even a plain query can therefore change the
 * stored state.
 */
#include <GeomInt_CachedSvSurfaces.hxx>

#include <utility>

void GeomInt_CachedSvSurfaces::CopyOut(const Entry& theE, Standard_Real& U1, Standard_Real& V1, Standard_Real& U2,
                                       Standard_Real& V2, gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1,
                                       gp_Vec2d& Tguv2) noexcept
{
  U1    = theE.Par[0];
  V1    = theE.Par[1];
  U2    = theE.Par[2];
  V2    = theE.Par[3];
  P     = theE.Point;
  Tg    = theE.Tg;
  Tguv1 = theE.Tg1;
  Tguv2 = theE.Tg2;
}

Standard_Boolean GeomInt_CachedSvSurfaces::Compute(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2,
                                                   Standard_Real& V2, gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1,
                                                   gp_Vec2d& Tguv2)
{
  if (myA.Valid)
  {
    if (myA.Matches(U1, V1, U2, V2))
    {
      CopyOut(myA, U1, V1, U2, V2, P, Tg, Tguv1, Tguv2);
      return myA.Result;
    }
    // B is filled only while it is empty. After three different points are evaluated in turn, A
    // holds the third and B still holds the first, so asking for the second evaluates it again.
    if (!myB.Valid)
    {
      myB       = myA;
      myB.Valid = Standard_True;
    }
  }
  if (myB.Valid && myB.Matches(U1, V1, U2, V2))
  {
    // The exchange is needed because the single-item queries read myA, never myB.
    std::swap(myA, myB);
    CopyOut(myA, U1, V1, U2, V2, P, Tg, Tguv1, Tguv2);
    return myA.Result;
  }

  // Evaluate refines its arguments in place, so the received values are saved first. Keys taken
  // afterwards would be the refined values, and the same request would miss.
  const Standard_Real aU1 = U1, aV1 = V1, aU2 = U2, aV2 = V2;
  myA.Result              = Standard_True;
  if (!Evaluate(U1, V1, U2, V2, P, Tg, Tguv1, Tguv2, myA))
  {
    // Evaluate may have overwritten part of A before failing, so A must not match again.
    myA.Valid  = Standard_False;
    myA.Result = Standard_False;
    myB.Valid  = Standard_False;
    return Standard_False;
  }
  myA.Key1.SetCoord(aU1, aV1);
  myA.Key2.SetCoord(aU2, aV2);
  myA.Par[0] = U1;
  myA.Par[1] = V1;
  myA.Par[2] = U2;
  myA.Par[3] = V2;
  myA.Point  = P;
  myA.Tg     = Tg;
  myA.Tg1    = Tguv1;
  myA.Tg2    = Tguv2;
  myA.Result = Standard_True;
  myA.Valid  = Standard_True;
  return Standard_True;
}

Standard_Boolean GeomInt_CachedSvSurfaces::computeAt(const Standard_Real U1, const Standard_Real V1,
                                                     const Standard_Real U2, const Standard_Real V2)
{
  Standard_Real u1 = U1, v1 = V1, u2 = U2, v2 = V2;
  gp_Pnt        aP;
  gp_Vec        aTg;
  gp_Vec2d      aT1, aT2;
  return Compute(u1, v1, u2, v2, aP, aTg, aT1, aT2);
}

void GeomInt_CachedSvSurfaces::Pnt(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                   const Standard_Real V2, gp_Pnt& P)
{
  computeAt(U1, V1, U2, V2);
  P = myA.Point;
}

Standard_Boolean GeomInt_CachedSvSurfaces::Tangency(const Standard_Real U1, const Standard_Real V1,
                                                    const Standard_Real U2, const Standard_Real V2, gp_Vec& Tg)
{
  const Standard_Boolean isOk = computeAt(U1, V1, U2, V2);
  Tg                          = myA.Tg;
  return isOk;
}

Standard_Boolean GeomInt_CachedSvSurfaces::TangencyOnSurf1(const Standard_Real U1, const Standard_Real V1,
                                                           const Standard_Real U2, const Standard_Real V2,
                                                           gp_Vec2d& Tg)
{
  const Standard_Boolean isOk = computeAt(U1, V1, U2, V2);
  Tg                          = myA.Tg1;
  return isOk;
}

Standard_Boolean GeomInt_CachedSvSurfaces::TangencyOnSurf2(const Standard_Real U1, const Standard_Real V1,
                                                           const Standard_Real U2, const Standard_Real V2,
                                                           gp_Vec2d& Tg)
{
  const Standard_Boolean isOk = computeAt(U1, V1, U2, V2);
  Tg                          = myA.Tg2;
  return isOk;
}

Standard_Boolean GeomInt_CachedSvSurfaces::TangentInPlane(const gp_Vec& theT, const gp_Vec& dU, const gp_Vec& dV,
                                                          const Standard_Real theDetMin, gp_Vec2d& theTg) noexcept
{
  // Solves A.u' + C.v' = D and C.u' + B.v' = E by Cramer's rule. With dU = (2,0,0), dV = (0,1,0)
  // and theT = (4,3,5), the determinant is 4 and theTg is (2,3), whose image (4,3,0) is theT
  // without its normal part.
  const Standard_Real A = dU.Dot(dU), B = dV.Dot(dV), C = dU.Dot(dV);
  const Standard_Real D = theT.Dot(dU), E = theT.Dot(dV);
  const Standard_Real aDet = A * B - C * C;
  // The negated form also refuses a NaN determinant. theTg is left unchanged on refusal.
  if (!(aDet >= theDetMin || aDet <= -theDetMin))
  {
    return Standard_False;
  }
  theTg.SetCoord((D * B - E * C) / aDet, (E * A - D * C) / aDet);
  return Standard_True;
}
