// Compact records of the Bezier and B-spline curves, written once for the
// 2D and 3D families (Curve is Geom_BezierCurve, Geom2d_BSplineCurve, ...).
#ifndef GeomTools_CurveRecords_HeaderFile
#define GeomTools_CurveRecords_HeaderFile

#include <GeomTools_RecordReader.hxx>
#include <Standard_OStream.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <vector>

namespace GeomTools_CurveRecords
{
// A real written exactly as OS << V writes it.  In the stream's default
// notation, in the classic locale, the text comes from std::to_chars,
// which gives the same characters as the stream's own formatting at a
// fraction of its cost; any other setting takes the stream's path.
struct Real
{
  Standard_Real V;
};

inline Standard_OStream& operator<<(Standard_OStream& OS, const Real& R)
{
  constexpr std::ios::fmtflags aSpecial =
    std::ios::floatfield | std::ios::showpoint | std::ios::showpos | std::ios::uppercase;
  const std::streamsize aPrec = OS.precision();
  if ((OS.flags() & aSpecial) || OS.width() != 0 || aPrec < 0 || aPrec > 40 || !std::isfinite(R.V)
      || OS.getloc() != std::locale::classic())
    return OS << R.V;
  char            aBuf[64];
  const auto      aRes = std::to_chars(aBuf, aBuf + sizeof(aBuf), R.V, std::chars_format::general,
                                       static_cast<int>(aPrec == 0 ? 1 : aPrec));
  if (aRes.ec != std::errc())
    return OS << R.V;
  return OS.write(aBuf, aRes.ptr - aBuf);
}

inline void PrintPnt(const gp_Pnt& P, Standard_OStream& OS)
{
  OS << Real{P.X()} << " " << Real{P.Y()} << " " << Real{P.Z()} << " ";
}
inline void PrintPnt(const gp_Pnt2d& P, Standard_OStream& OS) { OS << Real{P.X()} << " " << Real{P.Y()} << " "; }

inline gp_Pnt   MakePnt(const gp_XYZ& C) { return gp_Pnt(C); }
inline gp_Pnt2d MakePnt(const gp_XY& C) { return gp_Pnt2d(C); }

// The dump form: "X, Y, Z " and "X, Y ".
inline void DumpXYZ(const gp_XYZ& C, Standard_OStream& OS)
{
  OS << C.X() << ", " << C.Y() << ", " << C.Z() << " ";
}
inline void DumpXY(const gp_XY& C, Standard_OStream& OS) { OS << C.X() << ", " << C.Y() << " "; }
inline void Dump(const gp_Pnt& P, Standard_OStream& OS) { DumpXYZ(P.XYZ(), OS); }
inline void Dump(const gp_Dir& D, Standard_OStream& OS) { DumpXYZ(D.XYZ(), OS); }
inline void Dump(const gp_Pnt2d& P, Standard_OStream& OS) { DumpXY(P.XY(), OS); }
inline void Dump(const gp_Dir2d& D, Standard_OStream& OS) { DumpXY(D.XY(), OS); }

// The frame of a conic or an elementary surface, dump form: the location
// under theOrigin, then the main direction (space only) and the X and Y
// directions.
template <class Ax>
void DumpAxes3d(const Ax& A, Standard_OStream& OS, const char* theOrigin)
{
  OS << theOrigin;
  Dump(A.Location(), OS);
  OS << "\n  Axis   :";
  Dump(A.Direction(), OS);
  OS << "\n  XAxis  :";
  Dump(A.XDirection(), OS);
  OS << "\n  YAxis  :";
  Dump(A.YDirection(), OS);
}
inline void DumpAxes(const gp_Ax2& A, Standard_OStream& OS) { DumpAxes3d(A, OS, "\n  Center :"); }
inline void DumpAxes(const gp_Ax3& A, Standard_OStream& OS, const char* theOrigin) { DumpAxes3d(A, OS, theOrigin); }
inline void DumpAxes(const gp_Ax22d& A, Standard_OStream& OS)
{
  OS << "\n  Center :";
  Dump(A.Location(), OS);
  OS << "\n  XAxis  :";
  Dump(A.XDirection(), OS);
  OS << "\n  YAxis  :";
  Dump(A.YDirection(), OS);
}

// A null geometry: the one-word null record, or its label in the dump form.
inline void PrintNull(Standard_OStream& OS, const Standard_Boolean compact) { OS << (compact ? "0\n" : "Null\n\n"); }

template <class Curve>
void DumpBezier(const Curve& C, Standard_OStream& OS)
{
  const Standard_Boolean aRational = C.IsRational();
  OS << "BezierCurve" << (aRational ? " rational" : "") << "\n  Degree :" << C.Degree() << " ";
  for (Standard_Integer i = 1; i <= C.NbPoles(); ++i)
  {
    OS << "\n  " << std::setw(2) << i << " : ";
    Dump(C.Pole(i), OS);
    if (aRational)
      OS << " " << C.Weight(i);
  }
  OS << "\n\n";
}

// The plane form ends its header without a line end and writes no space
// before a knot value.
template <class Curve>
void DumpBSpline(const Curve& C, Standard_OStream& OS, const Standard_Boolean theSpace)
{
  const Standard_Boolean aRational = C.IsRational();
  OS << "BSplineCurve" << (aRational ? " rational" : "") << (C.IsPeriodic() ? " periodic" : "") << "\n  Degree "
     << C.Degree() << ", " << C.NbPoles() << " Poles, " << C.NbKnots() << " " << " Knots" << (theSpace ? "\n" : "")
     << "Poles :\n";
  for (Standard_Integer i = 1; i <= C.NbPoles(); ++i)
  {
    OS << "\n  " << std::setw(2) << i << " : ";
    Dump(C.Pole(i), OS);
    if (aRational)
      OS << " " << C.Weight(i);
  }
  OS << "\nKnots :\n";
  for (Standard_Integer i = 1; i <= C.NbKnots(); ++i)
    OS << "\n  " << std::setw(2) << i << " : " << (theSpace ? " " : "") << C.Knot(i) << " " << C.Multiplicity(i);
  OS << "\n\n";
}

template <class Curve>
void PrintBezier(const Curve& C, Standard_OStream& OS)
{
  const Standard_Boolean aRational = C.IsRational();
  OS << (aRational ? 1 : 0) << " " << C.Degree() << " ";
  for (Standard_Integer i = 1; i <= C.Degree() + 1; ++i)
  {
    PrintPnt(C.Pole(i), OS);
    if (aRational)
      OS << " " << Real{C.Weight(i)};
    OS << " ";
  }
  OS << "\n";
}

template <class Curve>
void PrintBSpline(const Curve& C, Standard_OStream& OS)
{
  const Standard_Boolean aRational = C.IsRational();
  OS << (aRational ? 1 : 0) << " " << (C.IsPeriodic() ? 1 : 0) << "  " << C.Degree() << " " << C.NbPoles() << " "
     << C.NbKnots() << " ";
  for (Standard_Integer i = 1; i <= C.NbPoles(); ++i)
  {
    OS << " ";
    PrintPnt(C.Pole(i), OS);
    if (aRational)
      OS << " " << Real{C.Weight(i)};
  }
  OS << "\n";
  for (Standard_Integer i = 1; i <= C.NbKnots(); ++i)
    OS << " " << Real{C.Knot(i)} << " " << C.Multiplicity(i);
  OS << "\n";
}

// Reads n poles (and weights) into growing containers: memory follows the
// input actually present.
template <class Coord, class Pnt>
Standard_Boolean ReadPoles(GeomTools_RecordReader& R, const Standard_Integer n, const Standard_Boolean theRational,
                           std::vector<Pnt>& thePoles, std::vector<Standard_Real>& theWeights)
{
  for (Standard_Integer i = 0; i < n; ++i)
  {
    Coord         aC;
    Standard_Real aW = 1.0;
    if (!R.Coord(aC) || (theRational && !R.Real(aW)))
      return Standard_False;
    thePoles.push_back(MakePnt(aC));
    theWeights.push_back(aW);
  }
  return Standard_True;
}

template <class Array>
Array ToArray(const std::vector<typename Array::value_type>& theV)
{
  Array anA(1, static_cast<Standard_Integer>(theV.size()));
  for (std::size_t i = 0; i < theV.size(); ++i)
    anA.SetValue(static_cast<Standard_Integer>(i) + 1, theV[i]);
  return anA;
}

// Reads the values of a Bezier record after its code; null when they were
// read but make no curve (the constructor raises).
template <class Curve, class Coord, class Array1OfPnt>
Standard_Handle<Curve> ReadBezier(GeomTools_RecordReader& R)
{
  Standard_Boolean aRational = Standard_False;
  Standard_Integer aDeg      = 0;
  if (!R.Flag(aRational) || !R.Count(aDeg, 1, Curve::MaxDegree()))
    return nullptr;
  std::vector<typename Array1OfPnt::value_type> aPoles;
  std::vector<Standard_Real>                    aWeights;
  if (!ReadPoles<Coord>(R, aDeg + 1, aRational, aPoles, aWeights))
    return nullptr;
  const Array1OfPnt aP = ToArray<Array1OfPnt>(aPoles);
  if (aRational)
    return new Curve(aP, ToArray<TColStd_Array1OfReal>(aWeights));
  return new Curve(aP);
}

template <class Curve, class Coord, class Array1OfPnt>
Standard_Handle<Curve> ReadBSpline(GeomTools_RecordReader& R)
{
  Standard_Boolean aRational = Standard_False, aPeriodic = Standard_False;
  Standard_Integer aDeg = 0, aNbP = 0, aNbK = 0;
  if (!R.Flag(aRational) || !R.Flag(aPeriodic) || !R.Count(aDeg, 1, Curve::MaxDegree())
      || !R.Count(aNbP, 2, INT_MAX - 64) || !R.Count(aNbK, 2, aNbP + aDeg + 1))
    return nullptr;
  std::vector<typename Array1OfPnt::value_type> aPoles;
  std::vector<Standard_Real>                    aWeights, aKnots;
  std::vector<Standard_Integer>                 aMults;
  if (!ReadPoles<Coord>(R, aNbP, aRational, aPoles, aWeights))
    return nullptr;
  for (Standard_Integer i = 0; i < aNbK; ++i)
  {
    Standard_Real    aK = 0.0;
    Standard_Integer aM = 0;
    if (!R.Real(aK) || !R.Int(aM))
      return nullptr;
    aKnots.push_back(aK);
    aMults.push_back(aM);
  }
  const Array1OfPnt             aP = ToArray<Array1OfPnt>(aPoles);
  const TColStd_Array1OfReal    aK = ToArray<TColStd_Array1OfReal>(aKnots);
  const TColStd_Array1OfInteger aM = ToArray<TColStd_Array1OfInteger>(aMults);
  if (aRational)
    return new Curve(aP, ToArray<TColStd_Array1OfReal>(aWeights), aK, aM, aDeg, aPeriodic, Standard_True);
  return new Curve(aP, aK, aM, aDeg, aPeriodic);
}
// The dump form of a curve of one family.  F gives the classes (Curve,
// Line, Circle, Ellipse, Parabola, Hyperbola, Bezier, BSpline, Trimmed,
// Offset), IsSpace, Basis(C, OS) (the dump of a basis curve),
// OffsetDirection(O, OS) and Unknown(C, OS) (the handler's dump).
template <class F>
void DumpCurve(const Standard_Handle<typename F::Curve>& C, Standard_OStream& OS)
{
  const Handle(Standard_Type)& T = C->DynamicType();
  const auto is = [&T](const Handle(Standard_Type)& theT) { return T == theT; };
  const auto radii = [&OS](const auto& theConic) {
    OS << "\n  Radii  :" << theConic.MajorRadius() << ", " << theConic.MinorRadius() << "\n\n";
  };
  if (is(F::Line::get_type_descriptor()))
  {
    const auto& L = static_cast<const typename F::Line&>(*C);
    OS << "Line\n  Origin :";
    Dump(L.Position().Location(), OS);
    OS << "\n  Axis   :";
    Dump(L.Position().Direction(), OS);
    OS << "\n\n";
  }
  else if (is(F::Circle::get_type_descriptor()))
  {
    const auto& K = static_cast<const typename F::Circle&>(*C);
    OS << "Circle";
    DumpAxes(K.Position(), OS);
    OS << "\n  Radius :" << K.Radius() << "\n\n";
  }
  else if (is(F::Ellipse::get_type_descriptor()))
  {
    const auto& E = static_cast<const typename F::Ellipse&>(*C);
    OS << "Ellipse";
    DumpAxes(E.Position(), OS);
    radii(E);
  }
  else if (is(F::Parabola::get_type_descriptor()))
  {
    const auto& P = static_cast<const typename F::Parabola&>(*C);
    OS << "Parabola";
    DumpAxes(P.Position(), OS);
    OS << "\n  Focal  :" << P.Focal() << "\n\n";
  }
  else if (is(F::Hyperbola::get_type_descriptor()))
  {
    const auto& H = static_cast<const typename F::Hyperbola&>(*C);
    OS << "Hyperbola";
    DumpAxes(H.Position(), OS);
    radii(H);
  }
  else if (is(F::Bezier::get_type_descriptor()))
    DumpBezier(static_cast<const typename F::Bezier&>(*C), OS);
  else if (is(F::BSpline::get_type_descriptor()))
    DumpBSpline(static_cast<const typename F::BSpline&>(*C), OS, F::IsSpace);
  else if (is(F::Trimmed::get_type_descriptor()))
  {
    const auto& Tr = static_cast<const typename F::Trimmed&>(*C);
    OS << "Trimmed curve\nParameters : " << Tr.FirstParameter() << " " << Tr.LastParameter()
       << "\nBasis curve :\n";
    F::Basis(Tr.BasisCurve(), OS);
  }
  else if (is(F::Offset::get_type_descriptor()))
  {
    const auto& O = static_cast<const typename F::Offset&>(*C);
    OS << "OffsetCurveOffset : " << O.Offset();
    F::OffsetDirection(O, OS);
    OS << "\nBasis curve :\n";
    F::Basis(O.BasisCurve(), OS);
  }
  else
    F::Unknown(C, OS);
}
} // namespace GeomTools_CurveRecords

#endif
