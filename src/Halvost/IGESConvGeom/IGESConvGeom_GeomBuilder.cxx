/*
 * Gathers points and vectors in two parallel sequences and lays them out as the flat real array of
 * a copious data entity. The position is separate state: the SetPosition overloads reduce an axis
 * or a frame to one gp_Trsf, which the tests, EvalXYZ and MakeTransformation read. Stored points
 * are never moved by it, so a caller who wants local coordinates passes them through EvalXYZ
 * before adding them.
 */
#include <IGESConvGeom_GeomBuilder.hxx>

#include <Standard_DomainError.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <gp.hxx>

#include <cmath>

namespace
{
const Standard_Real THE_EPS_TRANSLATION = 1.e-10;
const Standard_Real THE_EPS_COEFF       = 1.e-10;
} // namespace

IGESConvGeom_GeomBuilder::IGESConvGeom_GeomBuilder()
{
  Clear();
}

void IGESConvGeom_GeomBuilder::Clear()
{
  // New sequences are created instead of emptying the old ones, so a copied builder that shares
  // them keeps its points.
  myPoints  = new TColgp_HSequenceOfXYZ();
  myVectors = new TColgp_HSequenceOfXYZ();
  myPos     = gp_Trsf();
}

void IGESConvGeom_GeomBuilder::AddXY(const gp_XY& theVal)
{
  AddXYZ(gp_XYZ(theVal.X(), theVal.Y(), 0.0));
}

void IGESConvGeom_GeomBuilder::AddXYZ(const gp_XYZ& theVal)
{
  myPoints->Append(theVal);
  // Every point gets a vector at the same index; MakeCopiousData reads both sequences with one
  // index, so their lengths must stay equal.
  myVectors->Append(gp_XYZ(0.0, 0.0, 0.0));
}

void IGESConvGeom_GeomBuilder::AddVec(const gp_XYZ& theVal)
{
  if (!myPoints->IsEmpty())
    myVectors->SetValue(myVectors->Length(), theVal);
}

Standard_Integer IGESConvGeom_GeomBuilder::NbPoints() const
{
  return myPoints->Length();
}

gp_XYZ IGESConvGeom_GeomBuilder::Point(const Standard_Integer theNum) const
{
  return myPoints->Value(theNum);
}

Handle(IGESGeom_CopiousData) IGESConvGeom_GeomBuilder::MakeCopiousData(const Standard_Integer theDataType,
                                                                       const Standard_Boolean thePolyline) const
{
  const Standard_Integer aNb = NbPoints();
  if (theDataType < 1 || theDataType > 3 || aNb == 0 || (thePolyline && theDataType == 3))
    throw Standard_DomainError("IGESConvGeom_GeomBuilder : MakeCopiousData");

  // Reals per point: 2 for type 1, 3 for type 2, 6 for type 3 (the point, then its vector). With
  // type 3 the second point has base 6 and fills places 7 to 12.
  const Standard_Integer        aStep = (theDataType == 3 ? 6 : theDataType + 1);
  Handle(TColStd_HArray1OfReal) aData = new TColStd_HArray1OfReal(1, aNb * aStep);
  Standard_Real                 aSumZ = 0.0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Integer aBase = (i - 1) * aStep;
    const gp_XYZ&          aPnt  = myPoints->Value(i);
    aData->SetValue(aBase + 1, aPnt.X());
    aData->SetValue(aBase + 2, aPnt.Y());
    if (theDataType == 1)
      aSumZ += aPnt.Z();
    else
      aData->SetValue(aBase + 3, aPnt.Z());
    if (theDataType == 3)
    {
      const gp_XYZ& aVec = myVectors->Value(i);
      aData->SetValue(aBase + 4, aVec.X());
      aData->SetValue(aBase + 5, aVec.Y());
      aData->SetValue(aBase + 6, aVec.Z());
    }
  }
  // Type 1 has a single Z for the whole entity, the mean of those given: 1, 2 and 6 give 3. The
  // division is defined because an empty builder was refused above.
  const Standard_Real aZT = (theDataType == 1 ? aSumZ / aNb : 0.0);

  Handle(IGESGeom_CopiousData) aCopious = new IGESGeom_CopiousData;
  aCopious->Init(theDataType, aZT, aData);
  aCopious->SetPolyline(thePolyline);
  return aCopious;
}

void IGESConvGeom_GeomBuilder::SetPosition(const gp_Trsf& thePos)
{
  myPos = thePos;
}

void IGESConvGeom_GeomBuilder::SetPosition(const gp_Ax3& thePos)
{
  gp_Trsf aTrsf;
  // A frame at (0, 0, 5) with axes parallel to the absolute ones maps local (1, 0, 0) to (1, 0,
  // 5).
  aTrsf.SetTransformation(thePos, gp_Ax3(gp::XOY()));
  myPos = aTrsf;
}

void IGESConvGeom_GeomBuilder::SetPosition(const gp_Ax2& thePos)
{
  SetPosition(gp_Ax3(thePos));
}

void IGESConvGeom_GeomBuilder::SetPosition(const gp_Ax1& thePos)
{
  // gp_Ax3 picks the X direction itself, so only the origin and the main direction are fixed by
  // thePos.
  SetPosition(gp_Ax3(thePos.Location(), thePos.Direction()));
}

Standard_Boolean IGESConvGeom_GeomBuilder::IsTranslation() const
{
  const gp_TrsfForm aForm = myPos.Form();
  if (aForm == gp_Identity || aForm == gp_Translation)
    return Standard_True;
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
    {
      const Standard_Real anIdent = (i == j ? 1.0 : 0.0);
      // Value includes the scale factor, so a scaling by 2 fails on the diagonal, with 2 against
      // 1.
      if (std::abs(myPos.Value(i, j) - anIdent) > THE_EPS_COEFF)
        return Standard_False;
    }
  return Standard_True;
}

Standard_Boolean IGESConvGeom_GeomBuilder::IsIdentity() const
{
  if (myPos.Form() == gp_Identity)
    return Standard_True;
  return IsTranslation() && myPos.TranslationPart().IsEqual(gp_XYZ(0.0, 0.0, 0.0), THE_EPS_TRANSLATION);
}

Standard_Boolean IGESConvGeom_GeomBuilder::IsZOnly() const
{
  if (!IsTranslation())
    return Standard_False;
  gp_XYZ aShift = myPos.TranslationPart();
  aShift.SetZ(0.0);
  return aShift.IsEqual(gp_XYZ(0.0, 0.0, 0.0), THE_EPS_TRANSLATION);
}

void IGESConvGeom_GeomBuilder::EvalXYZ(const gp_XYZ& theVal, Standard_Real& theX, Standard_Real& theY,
                                       Standard_Real& theZ) const
{
  gp_XYZ aLocal = theVal;
  myPos.Inverted().Transforms(aLocal);
  theX = aLocal.X();
  theY = aLocal.Y();
  theZ = aLocal.Z();
}

Handle(IGESGeom_TransformationMatrix) IGESConvGeom_GeomBuilder::MakeTransformation(const Standard_Real theUnit) const
{
  Handle(TColStd_HArray2OfReal) aData = new TColStd_HArray2OfReal(1, 3, 1, 4);
  for (Standard_Integer i = 1; i <= 3; ++i)
  {
    for (Standard_Integer j = 1; j <= 3; ++j)
      aData->SetValue(i, j, myPos.Value(i, j));
    // Only the translation is a length, so it alone is divided: 50.8 with a unit of 25.4 is
    // written as 2.
    aData->SetValue(i, 4, myPos.Value(i, 4) / theUnit);
  }
  Handle(IGESGeom_TransformationMatrix) aMatrix = new IGESGeom_TransformationMatrix;
  aMatrix->Init(aData);
  if (myPos.ScaleFactor() < 0.0)
    aMatrix->SetFormNumber(1);
  return aMatrix;
}
