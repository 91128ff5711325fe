/*
 * Writes surfaces as text records and reads them back, with a separate labelled dump form for
 * people. PrintSurface picks the form: dumpSurface for the dump, or a type code and numbers that
 * readRecord takes in the same order. Swept surfaces embed a curve record through
 * GeomTools_CurveSet, while trimmed and offset surfaces embed another surface record, so both
 * directions recurse. All levels of one record share a single reader, which carries the nesting
 * depth and the stream state. A raised Standard_Failure becomes a null surface in ReadSurface.
 */
#include <GeomTools_SurfaceSet.hxx>

#include <GeomTools.hxx>
#include <GeomTools_CurveRecords.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_UndefinedTypeHandler.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cstdint>
#include <memory>

using namespace GeomTools_CurveRecords;

namespace
{
void printDir(const gp_Dir& D, Standard_OStream& OS)
{
  OS << Real{D.X()} << " " << Real{D.Y()} << " " << Real{D.Z()} << " ";
}

// All three directions are written because gp_Ax3 may be left-handed; without Y the handedness
// would be lost.
void printAxes(const gp_Ax3& A, Standard_OStream& OS)
{
  PrintPnt(A.Location(), OS);
  printDir(A.Direction(), OS);
  printDir(A.XDirection(), OS);
  printDir(A.YDirection(), OS);
}

// Y is handed back to the caller, as makeAxes needs it to recover the handedness.
Standard_Boolean readAxes(GeomTools_RecordReader& R, gp_XYZ& P, gp_XYZ& N, gp_XYZ& X, gp_XYZ& Y)
{
  return R.XYZ(P) && R.XYZ(N) && R.XYZ(X) && R.XYZ(Y);
}

// Right-handed unless the Y direction read opposes main x X.
gp_Ax3 makeAxes(const gp_XYZ& P, const gp_XYZ& N, const gp_XYZ& X, const gp_XYZ& Y)
{
  // X is passed by components on purpose: with gp_Dir(X) the whole line would parse as the
  // declaration of a function named A. The constructor makes X perpendicular to the main direction
  // and raises if the two are parallel.
  gp_Ax3 A(gp_Pnt(P), gp_Dir(N), gp_Dir(X.X(), X.Y(), X.Z()));
  // With main (0,0,1) and X (1,0,0) the cross product is (0,1,0). A Y read as (0,-1,0) gives -1,
  // so Y is reversed and the system becomes left-handed. Only the sign of Y counts, not its exact
  // value.
  if (Y.Dot(A.Direction().XYZ().Crossed(A.XDirection().XYZ())) < 0.0)
    A.YReverse();
  return A;
}

template <class Surface>
void printNet(const Surface& S, Standard_OStream& OS)
{
  // Being rational in one direction is enough for every pole to carry a weight. The readers pass
  // the same "U or V" condition to readNet; if the two differed, weights would be read as
  // coordinates.
  const Standard_Boolean aRational = S.IsURational() || S.IsVRational();
  for (Standard_Integer i = 1; i <= S.NbUPoles(); ++i)
  {
    for (Standard_Integer j = 1; j <= S.NbVPoles(); ++j)
    {
      PrintPnt(S.Pole(i, j), OS);
      if (aRational)
        OS << " " << Real{S.Weight(i, j)};
      OS << " ";
    }
    OS << "\n";
  }
  OS << "\n";
}

// The net of nU x nV poles (the product taken in 64 bits), read into
// growing containers.
Standard_Boolean readNet(GeomTools_RecordReader& R, const Standard_Integer nU, const Standard_Integer nV,
                         const Standard_Boolean theRational, TColgp_Array2OfPnt*& thePoles,
                         TColStd_Array2OfReal*& theWeights)
{
  // 100000 x 100000 poles is 10000000000, which would overflow an int before it could be compared.
  const std::int64_t aNb = static_cast<std::int64_t>(nU) * static_cast<std::int64_t>(nV);
  if (aNb > INT_MAX)
    return R.Refuse();
  // The poles are collected first and the full arrays allocated only once all have been read, so a
  // huge count in a short stream does not reserve memory for the whole net.
  std::vector<gp_Pnt>        aPoles;
  std::vector<Standard_Real> aWeights;
  if (!ReadPoles<gp_XYZ>(R, static_cast<Standard_Integer>(aNb), theRational, aPoles, aWeights))
    return Standard_False;
  // Nothing is allocated before this point, so on a false result the caller's pointers are
  // untouched. On success the caller owns both arrays. The weights array is filled even for a net
  // that is not rational, so aWeights must hold one value per pole in that case too.
  thePoles   = new TColgp_Array2OfPnt(1, nU, 1, nV);
  theWeights = new TColStd_Array2OfReal(1, nU, 1, nV);
  for (Standard_Integer i = 1; i <= nU; ++i)
    for (Standard_Integer j = 1; j <= nV; ++j)
    {
      // V runs fastest, as in printNet. With nV = 3, pole (2, 1) is at k = 1 * 3 + 0 = 3, the
      // fourth one read.
      const std::size_t k = static_cast<std::size_t>(i - 1) * nV + (j - 1);
      thePoles->SetValue(i, j, aPoles[k]);
      theWeights->SetValue(i, j, aWeights[k]);
    }
  return Standard_True;
}

// Reads n pairs of knot and multiplicity and appends them. Multiplicities may be any int here;
// whether they suit the degree and the pole count is left to the surface constructor.
Standard_Boolean readKnots(GeomTools_RecordReader& R, const Standard_Integer n, std::vector<Standard_Real>& theK,
                           std::vector<Standard_Integer>& theM)
{
  for (Standard_Integer i = 0; i < n; ++i)
  {
    Standard_Real    aK = 0.0;
    Standard_Integer aM = 0;
    if (!R.Real(aK) || !R.Int(aM))
      return Standard_False;
    theK.push_back(aK);
    theM.push_back(aM);
  }
  return Standard_True;
}

Handle(Geom_Surface) readBezier(GeomTools_RecordReader& R)
{
  Standard_Boolean aUR = Standard_False, aVR = Standard_False;
  Standard_Integer aUD = 0, aVD = 0;
  // The limits on the degrees come before any use of them, since they set the size of the net.
  if (!R.Flag(aUR) || !R.Flag(aVR) || !R.Count(aUD, 1, Geom_BezierSurface::MaxDegree())
      || !R.Count(aVD, 1, Geom_BezierSurface::MaxDegree()))
    return nullptr;
  TColgp_Array2OfPnt*   aP = nullptr;
  TColStd_Array2OfReal* aW = nullptr;
  // A Bezier net has one pole more than the degree in each direction, so the record stores no pole
  // counts: degrees 3 and 1 give 4 x 2 = 8 poles.
  if (!readNet(R, aUD + 1, aVD + 1, aUR || aVR, aP, aW))
    return nullptr;
  // Ownership is taken before the constructor runs, so the arrays are freed on return and also
  // when it raises. The surface keeps its own copy of the poles.
  const std::unique_ptr<TColgp_Array2OfPnt>   aPH(aP);
  const std::unique_ptr<TColStd_Array2OfReal> aWH(aW);
  if (aUR || aVR)
    return new Geom_BezierSurface(*aP, *aW);
  return new Geom_BezierSurface(*aP);
}

Handle(Geom_Surface) readBSpline(GeomTools_RecordReader& R)
{
  Standard_Boolean aUR = Standard_False, aVR = Standard_False, aUP = Standard_False, aVP = Standard_False;
  Standard_Integer aUD = 0, aVD = 0, aNbUP = 0, aNbVP = 0, aNbUK = 0, aNbVK = 0;
  const Standard_Integer aMaxD = Geom_BSplineSurface::MaxDegree();
  // The order of these tests matters: the knot limits are computed from pole counts and degrees
  // already checked. Stopping pole counts at INT_MAX - 64 keeps poles + degree + 1 within int for
  // degrees up to 63. That sum bounds the knots because each distinct knot has a multiplicity of
  // at least 1: degree 3 with 4 poles allows at most 8.
  if (!R.Flag(aUR) || !R.Flag(aVR) || !R.Flag(aUP) || !R.Flag(aVP) || !R.Count(aUD, 1, aMaxD)
      || !R.Count(aVD, 1, aMaxD) || !R.Count(aNbUP, 2, INT_MAX - 64) || !R.Count(aNbVP, 2, INT_MAX - 64)
      || !R.Count(aNbUK, 2, aNbUP + aUD + 1) || !R.Count(aNbVK, 2, aNbVP + aVD + 1))
    return nullptr;
  TColgp_Array2OfPnt*   aP = nullptr;
  TColStd_Array2OfReal* aW = nullptr;
  if (!readNet(R, aNbUP, aNbVP, aUR || aVR, aP, aW))
    return nullptr;
  // The owners are set up before the knots are read, because a bad knot returns early and the
  // arrays must still be freed.
  const std::unique_ptr<TColgp_Array2OfPnt>   aPH(aP);
  const std::unique_ptr<TColStd_Array2OfReal> aWH(aW);
  std::vector<Standard_Real>    aUK, aVK;
  std::vector<Standard_Integer> aUM, aVM;
  // All U knots come before the V knots, as PrintSurface writes them.
  if (!readKnots(R, aNbUK, aUK, aUM) || !readKnots(R, aNbVK, aVK, aVM))
    return nullptr;
  const TColStd_Array1OfReal    aUKA = ToArray<TColStd_Array1OfReal>(aUK), aVKA = ToArray<TColStd_Array1OfReal>(aVK);
  const TColStd_Array1OfInteger aUMA = ToArray<TColStd_Array1OfInteger>(aUM),
                                aVMA = ToArray<TColStd_Array1OfInteger>(aVM);
  if (aUR || aVR)
    return new Geom_BSplineSurface(*aP, *aW, aUKA, aVKA, aUMA, aVMA, aUD, aVD, aUP, aVP);
  return new Geom_BSplineSurface(*aP, aUKA, aVKA, aUMA, aVMA, aUD, aVD, aUP, aVP);
}

// Reads the type code, then the fields of that type. Where several codes share a case, the common
// fields are read together and the code picks the class. As in the curve reader, a null result on
// a good stream means that only this entry is lost.
Handle(Geom_Surface) readRecord(GeomTools_RecordReader& R)
{
  Standard_Integer aCode = 0;
  if (!R.Int(aCode))
    return nullptr;
  gp_XYZ        P, N, X, Y;
  Standard_Real r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0;
  switch (aCode)
  {
    case 1:
      if (!readAxes(R, P, N, X, Y))
        return nullptr;
      return new Geom_Plane(makeAxes(P, N, X, Y));
    case 2:
    case 4:
      if (!readAxes(R, P, N, X, Y) || !R.Real(r1))
        return nullptr;
      if (aCode == 2)
        return new Geom_CylindricalSurface(makeAxes(P, N, X, Y), r1);
      return new Geom_SphericalSurface(makeAxes(P, N, X, Y), r1);
    case 3:
      if (!readAxes(R, P, N, X, Y) || !R.Real(r1) || !R.Real(r2))
        return nullptr;
      // The record has the radius first and the half angle second, but the constructor wants the
      // angle first, hence r2 before r1.
      return new Geom_ConicalSurface(makeAxes(P, N, X, Y), r2, r1);
    case 5:
      if (!readAxes(R, P, N, X, Y) || !R.Real(r1) || !R.Real(r2))
        return nullptr;
      return new Geom_ToroidalSurface(makeAxes(P, N, X, Y), r1, r2);
    case 6:
    case 7: {
      // A revolution (7) has an axis point before its direction, an extrusion (6) only the
      // direction. Enter is last, so an early return leaves the depth unchanged.
      if ((aCode == 7 && !R.XYZ(P)) || !R.XYZ(N) || !R.Enter())
        return nullptr;
      // The basis curve is read with the same R, so surface and curve levels count together
      // towards the nesting limit.
      const Handle(Geom_Curve) aBasis = GeomTools_CurveSet::ReadCurve(R);
      // Leave comes before the null test so that the depth is restored whether or not the basis
      // could be built.
      R.Leave();
      if (aBasis.IsNull())
        return nullptr;
      if (aCode == 6)
        return new Geom_SurfaceOfLinearExtrusion(aBasis, gp_Dir(N));
      return new Geom_SurfaceOfRevolution(aBasis, gp_Ax1(gp_Pnt(P), gp_Dir(N)));
    }
    case 8: return readBezier(R);
    case 9: return readBSpline(R);
    case 10:
    case 11: {
      // Code 10 has four bounds, U first and then V, where code 11 has only the offset in r1. The
      // code tests keep an offset record from consuming numbers of its basis.
      if (!R.Real(r1) || (aCode == 10 && !(R.Real(r2) && R.Real(r3) && R.Real(r4))) || !R.Enter())
        return nullptr;
      // Goes through ReadSurface so that a Standard_Failure raised for the basis turns into null
      // there and Leave still runs.
      const Handle(Geom_Surface) aBasis = GeomTools_SurfaceSet::ReadSurface(R);
      R.Leave();
      if (aBasis.IsNull())
        return nullptr;
      if (aCode == 10)
        return new Geom_RectangularTrimmedSurface(aBasis, r1, r2, r3, r4, Standard_True, Standard_True);
      // Standard_True skips the constructor's continuity check on the basis, unlike the offset
      // curve, which is built with the check on.
      return new Geom_OffsetSurface(aBasis, r1, Standard_True);
    }
    default: {
      Handle(Geom_Surface) S;
      GeomTools::GetUndefinedTypeHandler()->ReadSurface(aCode, R.Stream(), S);
      // Code 0 stands for a null surface and is complete in itself, so it must not fail the
      // stream.
      if (S.IsNull() && aCode != 0)
        R.Refuse(); // the extent of the record is unknown
      return S;
    }
  }
}

// Gives a null handle if the type does not match. The callers dereference the result at once, so
// they must have tested the dynamic type first.
template <class T>
Standard_Handle<T> as(const Handle(Geom_Surface)& S)
{
  return Standard_Handle<T>::DownCast(S);
}

// The output ends with the space left by printDir, so a radius can follow directly as a separate
// word.
template <class T>
void printElementary(const Handle(Geom_Surface)& S, const char* theCode, Standard_OStream& OS)
{
  OS << theCode << " ";
  printAxes(as<T>(S)->Position(), OS);
}

// Label and the four axis lines of an elementary surface, dump form.
template <class T>
void dumpElementary(const Handle(Geom_Surface)& S, const char* theLabel, const char* theOrigin, Standard_OStream& OS)
{
  OS << theLabel;
  DumpAxes(as<T>(S)->Position(), OS, theOrigin);
}

// Labels each pole with its U and V index, both from 1, and adds the weight under the same
// condition as printNet.
template <class Surface>
void dumpNet(const Surface& S, Standard_OStream& OS)
{
  const Standard_Boolean aRational = S.IsURational() || S.IsVRational();
  for (Standard_Integer i = 1; i <= S.NbUPoles(); ++i)
  {
    for (Standard_Integer j = 1; j <= S.NbVPoles(); ++j)
    {
      OS << "\n  " << std::setw(2) << i << ", " << std::setw(2) << j << " : ";
      Dump(S.Pole(i, j), OS);
      if (aRational)
        OS << " " << S.Weight(i, j);
    }
    OS << "\n";
  }
}

void dumpKnots(const char* theTitle, const TColStd_Array1OfReal& K, const TColStd_Array1OfInteger& M,
               Standard_OStream& OS)
{
  OS << theTitle;
  // Numbering starts at 1 whatever the lower bound of the array: with bounds 0 to 2 the labels are
  // 1, 2 and 3.
  for (Standard_Integer i = K.Lower(); i <= K.Upper(); ++i)
    OS << "\n  " << std::setw(2) << i - K.Lower() + 1 << " : " << K(i) << " " << M(i) << "\n";
}

// Needs a non-null surface, which PrintSurface ensures. The labels make this form unsuitable for
// readRecord, which expects a numeric code first.
void dumpSurface(const Handle(Geom_Surface)& S, Standard_OStream& OS)
{
  const Handle(Standard_Type)& T = S->DynamicType();
  if (T == STANDARD_TYPE(Geom_Plane))
  {
    dumpElementary<Geom_Plane>(S, "Plane", "\n  Origin :", OS);
    OS << "\n\n";
  }
  else if (T == STANDARD_TYPE(Geom_CylindricalSurface))
  {
    dumpElementary<Geom_CylindricalSurface>(S, "CylindricalSurface", "\n  Origin :", OS);
    OS << "\n  Radius :" << as<Geom_CylindricalSurface>(S)->Radius() << "\n\n";
  }
  else if (T == STANDARD_TYPE(Geom_ConicalSurface))
  {
    dumpElementary<Geom_ConicalSurface>(S, "ConicalSurface", "\n  Origin :", OS);
    // The angle is the half angle of the cone in radians, and the radius is the one in the
    // reference plane.
    OS << "\n  Radius :" << as<Geom_ConicalSurface>(S)->RefRadius() << "\n\n  Angle :"
       << as<Geom_ConicalSurface>(S)->SemiAngle() << "\n\n";
  }
  else if (T == STANDARD_TYPE(Geom_SphericalSurface))
  {
    dumpElementary<Geom_SphericalSurface>(S, "SphericalSurface", "\n  Center :", OS);
    OS << "\n  Radius :" << as<Geom_SphericalSurface>(S)->Radius() << "\n\n";
  }
  else if (T == STANDARD_TYPE(Geom_ToroidalSurface))
  {
    dumpElementary<Geom_ToroidalSurface>(S, "ToroidalSurface", "\n  Origin :", OS);
    OS << "\n  Radii  :" << as<Geom_ToroidalSurface>(S)->MajorRadius() << " "
       << as<Geom_ToroidalSurface>(S)->MinorRadius() << "\n\n";
  }
  else if (T == STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion))
  {
    const Handle(Geom_SurfaceOfLinearExtrusion) E = as<Geom_SurfaceOfLinearExtrusion>(S);
    OS << "SurfaceOfLinearExtrusion\n  Direction :";
    Dump(E->Direction(), OS);
    OS << "\n  Basis curve : \n";
    // The basis is dumped by the curve set in the same labelled form, so the curve's own layout is
    // not repeated here.
    GeomTools_CurveSet::PrintCurve(E->BasisCurve(), OS, Standard_False);
  }
  else if (T == STANDARD_TYPE(Geom_SurfaceOfRevolution))
  {
    const Handle(Geom_SurfaceOfRevolution) Rv = as<Geom_SurfaceOfRevolution>(S);
    OS << "SurfaceOfRevolution\n  Origin    :";
    Dump(Rv->Location(), OS);
    OS << "\n  Direction :";
    Dump(Rv->Direction(), OS);
    OS << "\n  Basis curve : \n";
    GeomTools_CurveSet::PrintCurve(Rv->BasisCurve(), OS, Standard_False);
  }
  else if (T == STANDARD_TYPE(Geom_BezierSurface))
  {
    const Handle(Geom_BezierSurface) B = as<Geom_BezierSurface>(S);
    OS << "BezierSurface" << (B->IsURational() ? " urational" : "") << (B->IsVRational() ? " vrational" : "")
       << (B->IsUClosed() ? " uclosed" : "") << (B->IsVClosed() ? " vclosed" : "") << "\n  Degrees :"
       << B->UDegree() << " " << B->VDegree() << " ";
    dumpNet(*B, OS);
    OS << "\n\n";
  }
  else if (T == STANDARD_TYPE(Geom_BSplineSurface))
  {
    const Handle(Geom_BSplineSurface) B = as<Geom_BSplineSurface>(S);
    OS << "BSplineSurface" << (B->IsURational() ? " urational" : "") << (B->IsVRational() ? " vrational" : "")
       << (B->IsUPeriodic() ? " uperiodic" : "") << (B->IsVPeriodic() ? " vperiodic" : "")
       << (B->IsUClosed() ? " uclosed" : "") << (B->IsVClosed() ? " vclosed" : "") << "\n  Degrees :"
       << B->UDegree() << " " << B->VDegree() << " \n  NbPoles :" << B->NbUPoles() << " " << B->NbVPoles()
       << " \n  NbKnots :" << B->NbUKnots() << " " << B->NbVKnots() << " \n Poles :\n";
    dumpNet(*B, OS);
    OS << "\n";
    dumpKnots("\n UKnots :\n", B->UKnots(), B->UMultiplicities(), OS);
    OS << "\n";
    dumpKnots("\n VKnots :\n", B->VKnots(), B->VMultiplicities(), OS);
    OS << "\n\n";
  }
  else if (T == STANDARD_TYPE(Geom_RectangularTrimmedSurface))
  {
    const Handle(Geom_RectangularTrimmedSurface) Tr = as<Geom_RectangularTrimmedSurface>(S);
    Standard_Real U1, U2, V1, V2;
    // For a trimmed surface Bounds gives the trimming limits, not the range of the basis, which is
    // dumped separately below.
    Tr->Bounds(U1, U2, V1, V2);
    OS << "RectangularTrimmedSurface\nParameters : " << U1 << " " << U2 << " " << V1 << " " << V2
       << "\nBasisSurface :\n";
    GeomTools_SurfaceSet::PrintSurface(Tr->BasisSurface(), OS, Standard_False);
  }
  else if (T == STANDARD_TYPE(Geom_OffsetSurface))
  {
    const Handle(Geom_OffsetSurface) O = as<Geom_OffsetSurface>(S);
    OS << "OffsetSurface\nOffset : " << O->Offset() << "\nBasisSurface :\n";
    GeomTools_SurfaceSet::PrintSurface(O->BasisSurface(), OS, Standard_False);
  }
  else
    GeomTools::GetUndefinedTypeHandler()->PrintSurface(S, OS, Standard_False);
}
} // namespace

GeomTools_SurfaceSet::GeomTools_SurfaceSet() {}

// The null test must stay first, since both branches ask the surface for its dynamic type.
void GeomTools_SurfaceSet::PrintSurface(const Handle(Geom_Surface)& S, Standard_OStream& OS,
                                        const Standard_Boolean compact)
{
  if (S.IsNull())
    return PrintNull(OS, compact);
  if (!compact)
    return dumpSurface(S, OS);
  // The comparison is for the exact class, so a derived class reaches the undefined type handler
  // instead of being stored as its base and losing data.
  const Handle(Standard_Type)& T = S->DynamicType();
  if (T == STANDARD_TYPE(Geom_Plane))
  {
    printElementary<Geom_Plane>(S, "1", OS);
    OS << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_CylindricalSurface))
  {
    printElementary<Geom_CylindricalSurface>(S, "2", OS);
    OS << as<Geom_CylindricalSurface>(S)->Radius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_ConicalSurface))
  {
    printElementary<Geom_ConicalSurface>(S, "3", OS);
    // The reader splits on whitespace, so the line break between radius and angle is equal to a
    // space; only their order matters.
    OS << as<Geom_ConicalSurface>(S)->RefRadius() << "\n" << as<Geom_ConicalSurface>(S)->SemiAngle() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_SphericalSurface))
  {
    printElementary<Geom_SphericalSurface>(S, "4", OS);
    OS << as<Geom_SphericalSurface>(S)->Radius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_ToroidalSurface))
  {
    printElementary<Geom_ToroidalSurface>(S, "5", OS);
    OS << as<Geom_ToroidalSurface>(S)->MajorRadius() << " " << as<Geom_ToroidalSurface>(S)->MinorRadius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion))
  {
    const Handle(Geom_SurfaceOfLinearExtrusion) E = as<Geom_SurfaceOfLinearExtrusion>(S);
    OS << "6 ";
    // The direction has to precede the curve, because readRecord takes it before entering the
    // nested record.
    printDir(E->Direction(), OS);
    OS << "\n";
    GeomTools_CurveSet::PrintCurve(E->BasisCurve(), OS, compact);
  }
  else if (T == STANDARD_TYPE(Geom_SurfaceOfRevolution))
  {
    const Handle(Geom_SurfaceOfRevolution) Rv = as<Geom_SurfaceOfRevolution>(S);
    OS << "7 ";
    PrintPnt(Rv->Location(), OS);
    printDir(Rv->Direction(), OS);
    OS << "\n";
    GeomTools_CurveSet::PrintCurve(Rv->BasisCurve(), OS, compact);
  }
  else if (T == STANDARD_TYPE(Geom_BezierSurface))
  {
    const Handle(Geom_BezierSurface) B = as<Geom_BezierSurface>(S);
    // Flags go out as 1 or 0, the only values the reader's Flag accepts. Pole counts are left out
    // since they follow from the degrees.
    OS << "8 " << (B->IsURational() ? 1 : 0) << " " << (B->IsVRational() ? 1 : 0) << " " << B->UDegree() << " "
       << B->VDegree() << " ";
    printNet(*B, OS);
  }
  else if (T == STANDARD_TYPE(Geom_BSplineSurface))
  {
    const Handle(Geom_BSplineSurface) B = as<Geom_BSplineSurface>(S);
    // Four flags, two degrees, two pole counts and two knot counts must keep this order:
    // readBSpline uses the earlier ones to check and size the later ones.
    OS << "9 " << (B->IsURational() ? 1 : 0) << " " << (B->IsVRational() ? 1 : 0) << " "
       << (B->IsUPeriodic() ? 1 : 0) << " " << (B->IsVPeriodic() ? 1 : 0) << " " << B->UDegree() << " "
       << B->VDegree() << " " << B->NbUPoles() << " " << B->NbVPoles() << " " << B->NbUKnots() << " "
       << B->NbVKnots() << " ";
    printNet(*B, OS);
    // Each knot is followed by its multiplicity, the pair that readKnots takes in one step. The
    // blank line after the block is only a separator.
    for (Standard_Integer i = 1; i <= B->NbUKnots(); ++i)
      OS << Real{B->UKnot(i)} << " " << B->UMultiplicity(i) << "\n";
    OS << "\n";
    for (Standard_Integer i = 1; i <= B->NbVKnots(); ++i)
      OS << Real{B->VKnot(i)} << " " << B->VMultiplicity(i) << "\n";
    OS << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_RectangularTrimmedSurface))
  {
    const Handle(Geom_RectangularTrimmedSurface) Tr = as<Geom_RectangularTrimmedSurface>(S);
    Standard_Real U1, U2, V1, V2;
    Tr->Bounds(U1, U2, V1, V2);
    OS << "10 " << U1 << " " << U2 << " " << V1 << " " << V2 << "\n";
    // The basis follows as a complete record with its own code, so a trimmed offset surface is
    // written as 10, then 11, then the inner surface.
    PrintSurface(Tr->BasisSurface(), OS, compact);
  }
  else if (T == STANDARD_TYPE(Geom_OffsetSurface))
  {
    const Handle(Geom_OffsetSurface) O = as<Geom_OffsetSurface>(S);
    OS << "11 " << O->Offset() << "\n";
    PrintSurface(O->BasisSurface(), OS, compact);
  }
  else
    GeomTools::GetUndefinedTypeHandler()->PrintSurface(S, OS, compact);
}

// Entry point for nested records as well as outer ones. R keeps its depth across the calls, so a
// chain of basis surfaces is stopped at MaxDepth.
Handle(Geom_Surface) GeomTools_SurfaceSet::ReadSurface(GeomTools_RecordReader& R)
{
  try
  {
    return readRecord(R);
  }
  catch (const Standard_Failure&)
  {
    // A cylinder with a negative radius, for instance, has been read whole when its constructor
    // raises. The stream stays good and only this surface is null.
    return nullptr;
  }
}

// A null S does not tell the cause by itself; the state of the returned stream shows whether
// reading can go on.
Standard_IStream& GeomTools_SurfaceSet::ReadSurface(Standard_IStream& IS, Handle(Geom_Surface)& S)
{
  GeomTools_RecordReader R(IS);
  S = ReadSurface(R);
  return IS;
}
