/*
 * Evaluates the placement of a section along a path: a 3x3 matrix for its axes and a vector for
 * its position. The position comes from the path and the axes from the trihedron law, so both must
 * hold the same curve, which SetCurve sees to; it has to run before any evaluation or query. Two
 * handles to the path are kept: myCurve is the whole one and myTrimmed the current restriction.
 * The evaluations write through the members Point, V1, V2 and V3, so one object cannot serve two
 * evaluations at once.
 */
#include <GeomFill_CurveAndTrihedron.hxx>

#include <GeomLib.hxx>
#include <Precision.hxx>
#include <TColStd_SequenceOfReal.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_CurveAndTrihedron, GeomFill_LocationLaw)


GeomFill_CurveAndTrihedron::GeomFill_CurveAndTrihedron(const Handle(GeomFill_TrihedronLaw)& Trihedron)
    : WithTrans(Standard_False), myLaw(Trihedron), Trans(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0)
{
}

void GeomFill_CurveAndTrihedron::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  myCurve   = C;
  myTrimmed = C;
  myLaw->SetCurve(C);
}

const Handle(Adaptor3d_HCurve)& GeomFill_CurveAndTrihedron::GetCurve() const
{
  return myCurve;
}

void GeomFill_CurveAndTrihedron::SetTrsf(const gp_Mat& Transfo)
{
  Trans     = Transfo;
  // The flag spares frameMatrix a product when the matrix is close enough to the identity.
  WithTrans = differsFromIdentity(Trans);
}

Handle(GeomFill_LocationLaw) GeomFill_CurveAndTrihedron::Copy() const
{
  Handle(GeomFill_CurveAndTrihedron) aCopy = new GeomFill_CurveAndTrihedron(myLaw->Copy());
  // SetCurve puts the copy on the whole path, whatever interval is set here.
  aCopy->SetCurve(myCurve);
  aCopy->SetTrsf(Trans);
  return aCopy;
}

void GeomFill_CurveAndTrihedron::frameMatrix(const gp_Vec& theN, const gp_Vec& theB, const gp_Vec& theT,
                                             gp_Mat& M) const
{
  // Trans stands on the right, so it acts on section coordinates before the frame does: with a
  // diagonal of 2, 1, 1 the normal column doubles. Being constant, it multiplies derivatives in
  // the same way, so D1 and D2 use this method for DM and D2M too.
  M.SetCols(theN.XYZ(), theB.XYZ(), theT.XYZ());
  if (WithTrans)
    M *= Trans;
}

Standard_Boolean GeomFill_CurveAndTrihedron::D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V)
{
  myTrimmed->D0(Param, Point);
  V.SetXYZ(Point.XYZ());
  const Standard_Boolean isOk = myLaw->D0(Param, V1, V2, V3);
  // The law yields tangent, normal, binormal in V1, V2, V3, while the matrix wants the tangent as
  // its third column; hence the order V2, V3, V1. M and V are filled even when isOk is false.
  frameMatrix(V2, V3, V1, M);
  return isOk;
}

Standard_Boolean GeomFill_CurveAndTrihedron::D0(const Standard_Real Param, gp_Mat& M, gp_Vec& V,
                                                TColgp_Array1OfPnt2d&)
{
  return D0(Param, M, V);
}

Standard_Boolean GeomFill_CurveAndTrihedron::D1(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM,
                                                gp_Vec& DV, TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&)
{
  myTrimmed->D1(Param, Point, DV);
  V.SetXYZ(Point.XYZ());
  gp_Vec                 DV1, DV2, DV3;
  const Standard_Boolean isOk = myLaw->D1(Param, V1, DV1, V2, DV2, V3, DV3);
  frameMatrix(V2, V3, V1, M);
  frameMatrix(DV2, DV3, DV1, DM);
  return isOk;
}

Standard_Boolean GeomFill_CurveAndTrihedron::D2(const Standard_Real Param, gp_Mat& M, gp_Vec& V, gp_Mat& DM,
                                                gp_Vec& DV, gp_Mat& D2M, gp_Vec& D2V, TColgp_Array1OfPnt2d&,
                                                TColgp_Array1OfVec2d&, TColgp_Array1OfVec2d&)
{
  myTrimmed->D2(Param, Point, DV, D2V);
  V.SetXYZ(Point.XYZ());
  gp_Vec                 DV1, DV2, DV3, D2V1, D2V2, D2V3;
  const Standard_Boolean isOk = myLaw->D2(Param, V1, DV1, D2V1, V2, DV2, D2V2, V3, DV3, D2V3);
  frameMatrix(V2, V3, V1, M);
  frameMatrix(DV2, DV3, DV1, DM);
  frameMatrix(D2V2, D2V3, D2V1, D2M);
  return isOk;
}

Standard_Integer GeomFill_CurveAndTrihedron::NbIntervals(const GeomAbs_Shape S) const
{
  TColStd_SequenceOfReal aBounds;
  fusedIntervals(*myTrimmed, *myLaw, S, aBounds);
  // The sequence holds bounds, one more than there are intervals.
  return aBounds.Length() - 1;
}

void GeomFill_CurveAndTrihedron::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  TColStd_SequenceOfReal aBounds;
  fusedIntervals(*myTrimmed, *myLaw, S, aBounds);
  // T needs NbIntervals(S) + 1 entries but may start at any index: with Lower() 0, the first bound
  // goes to T(0).
  for (Standard_Integer i = 1; i <= aBounds.Length(); ++i)
    T(T.Lower() + i - 1) = aBounds(i);
}

void GeomFill_CurveAndTrihedron::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  myLaw->SetInterval(First, Last);
  // The trim starts from the whole path, so successive calls replace one another instead of
  // narrowing the range further.
  myTrimmed = myCurve->Trim(First, Last, 0.0);
}

void GeomFill_CurveAndTrihedron::GetInterval(Standard_Real& First, Standard_Real& Last) const
{
  First = myTrimmed->FirstParameter();
  Last  = myTrimmed->LastParameter();
}

void GeomFill_CurveAndTrihedron::GetDomain(Standard_Real& First, Standard_Real& Last) const
{
  First = myCurve->FirstParameter();
  Last  = myCurve->LastParameter();
}

void GeomFill_CurveAndTrihedron::GetAverageLaw(gp_Mat& AM, gp_Vec& AV)
{
  myLaw->GetAverageLaw(V1, V2, V3);
  AM.SetCols(V1.XYZ(), V2.XYZ(), V3.XYZ());
  const Standard_Real aFirst = myTrimmed->FirstParameter();
  const Standard_Real aStep  = (myTrimmed->LastParameter() - aFirst) / 10.0;
  gp_XYZ              aSum(0.0, 0.0, 0.0);
  // Both ends are sampled, hence the division by 11 and not 10: a range from 0 to 5 is read at 0,
  // 0.5 and so on up to 5.
  for (Standard_Integer i = 0; i <= 10; ++i)
    aSum += myTrimmed->Value(aFirst + i * aStep).XYZ();
  AV.SetXYZ(aSum / 11.0);
}

Standard_Boolean GeomFill_CurveAndTrihedron::IsTranslation(Standard_Real& Error) const
{
  Error = 0.0;
  return myCurve->GetType() == GeomAbs_Line && (myLaw->IsConstant() || myLaw->IsOnlyBy3dCurve());
}

Standard_Boolean GeomFill_CurveAndTrihedron::IsRotation(Standard_Real& Error) const
{
  Error = 0.0;
  return myCurve->GetType() == GeomAbs_Circle && myLaw->IsOnlyBy3dCurve();
}

void GeomFill_CurveAndTrihedron::Rotation(gp_Pnt& Center) const
{
  // Call this only after IsRotation has returned true, since the path is read as a circle without
  // a test.
  Center = myCurve->Circle().Location();
}
