/*
 * Prints a 2D curve as a labelled dump or a compact record, and rebuilds a curve from such a
 * record. A compact record opens with an integer code, 1 to 9 by class or 0 for a null curve,
 * followed by the curve's values. Trimmed and offset curves end with their basis curve as a nested
 * record, so printing and reading both recurse, with one GeomTools_RecordReader passed down the
 * nesting. Other classes and codes go to the handler held by GeomTools.
 */
#include <GeomTools_Curve2dSet.hxx>

#include <GeomTools.hxx>
#include <GeomTools_CurveRecords.hxx>
#include <GeomTools_UndefinedTypeHandler.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

using namespace GeomTools_CurveRecords;

namespace
{
void printDir(const gp_Dir2d& D, Standard_OStream& OS) { OS << Real{D.X()} << " " << Real{D.Y()} << " "; }

void printAxes(const gp_Ax22d& A, Standard_OStream& OS)
{
  PrintPnt(A.Location(), OS);
  printDir(A.XDirection(), OS);
  printDir(A.YDirection(), OS);
}

// X as read, Y on the side of the read Y direction.
Standard_Boolean readAxes(GeomTools_RecordReader& R, gp_XY& P, gp_XY& X, gp_XY& Y)
{
  return R.XY(P) && R.XY(X) && R.XY(Y);
}

// Y only chooses the side: X (1, 0) with Y (0, -1) gives a clockwise circle, which X alone could
// not tell from a counterclockwise one. A zero-length X or Y makes gp_Dir2d raise, which
// ReadCurve2d turns into a null curve.
gp_Ax22d makeAxes(const gp_XY& P, const gp_XY& X, const gp_XY& Y)
{
  return gp_Ax22d(gp_Pnt2d(P), gp_Dir2d(X), gp_Dir2d(Y));
}

Handle(Geom2d_Curve) readRecord(GeomTools_RecordReader& R)
{
  Standard_Integer aCode = 0;
  if (!R.Int(aCode))
    return nullptr;
  gp_XY         P, X, Y;
  Standard_Real r1 = 0.0, r2 = 0.0;
  switch (aCode)
  {
    case 1:
      if (!R.XY(P) || !R.XY(X))
        return nullptr;
      return new Geom2d_Line(gp_Pnt2d(P), gp_Dir2d(X));
    // Circle and parabola share one layout: axes, then a single real (radius or focal length).
    case 2:
    case 4:
      if (!readAxes(R, P, X, Y) || !R.Real(r1))
        return nullptr;
      if (aCode == 2)
        return new Geom2d_Circle(makeAxes(P, X, Y), r1);
      return new Geom2d_Parabola(makeAxes(P, X, Y), r1);
    case 3:
    // The two reals are the major radius, then the minor one, in the order PrintCurve2d writes
    // them.
    case 5:
      if (!readAxes(R, P, X, Y) || !R.Real(r1) || !R.Real(r2))
        return nullptr;
      if (aCode == 3)
        return new Geom2d_Ellipse(makeAxes(P, X, Y), r1, r2);
      return new Geom2d_Hyperbola(makeAxes(P, X, Y), r1, r2);
    case 6: return ReadBezier<Geom2d_BezierCurve, gp_XY, TColgp_Array1OfPnt2d>(R);
    case 7: return ReadBSpline<Geom2d_BSplineCurve, gp_XY, TColgp_Array1OfPnt2d>(R);
    case 8:
    case 9: {
      // Code 8 has two reals, the trim bounds; code 9 has one, the offset. For example "8 0 1"
      // followed by "1 0 0 1 0" is the piece of the X axis from 0 to 1.
      if (!R.Real(r1) || (aCode == 8 && !R.Real(r2)) || !R.Enter())
        return nullptr;
      const Handle(Geom2d_Curve) aBasis = GeomTools_Curve2dSet::ReadCurve2d(R);
      // Runs before the null test so that Enter is balanced when the basis fails too. A
      // constructor failure in the basis is caught inside ReadCurve2d and does not skip this call.
      R.Leave();
      if (aBasis.IsNull())
        return nullptr;
      if (aCode == 8)
        return new Geom2d_TrimmedCurve(aBasis, r1, r2, Standard_True, Standard_True);
      // False keeps the constructor's continuity check of the basis; a basis it rejects raises,
      // and the record reads as null.
      return new Geom2d_OffsetCurve(aBasis, r1, Standard_False);
    }
    default: {
      // Code 0, the null record, also lands here. It is a complete record of one word, so a null
      // result for it is not refused and reading can go on after it.
      Handle(Geom2d_Curve) C;
      GeomTools::GetUndefinedTypeHandler()->ReadCurve2d(aCode, R.Stream(), C);
      if (C.IsNull() && aCode != 0)
        R.Refuse(); // the extent of the record is unknown
      return C;
    }
  }
}

// PrintCurve2d compares the dynamic type before each call, so the cast succeeds there and the
// result is dereferenced unchecked.
template <class Conic>
Standard_Handle<Conic> as(const Handle(Geom2d_Curve)& C)
{
  return Standard_Handle<Conic>::DownCast(C);
}

// The classes and the differences of the plane dump form.
struct DumpFamily
{
  using Curve     = Geom2d_Curve;
  using Line      = Geom2d_Line;
  using Circle    = Geom2d_Circle;
  using Ellipse   = Geom2d_Ellipse;
  using Parabola  = Geom2d_Parabola;
  using Hyperbola = Geom2d_Hyperbola;
  using Bezier    = Geom2d_BezierCurve;
  using BSpline   = Geom2d_BSplineCurve;
  using Trimmed   = Geom2d_TrimmedCurve;
  using Offset    = Geom2d_OffsetCurve;
  static constexpr Standard_Boolean IsSpace = Standard_False;
  static void Basis(const Handle(Geom2d_Curve)& C, Standard_OStream& OS)
  {
    GeomTools_Curve2dSet::PrintCurve2d(C, OS, Standard_False);
  }
  // In the plane the side of the offset follows from the tangent and the sign of the distance, so
  // there is no direction to print.
  static void OffsetDirection(const Geom2d_OffsetCurve&, Standard_OStream&) {}
  static void Unknown(const Handle(Geom2d_Curve)& C, Standard_OStream& OS)
  {
    GeomTools::GetUndefinedTypeHandler()->PrintCurve2d(C, OS, Standard_False);
  }
};
} // namespace

GeomTools_Curve2dSet::GeomTools_Curve2dSet() {}

// Reals take the stream's current precision: at the default 6 digits, 0.123456789 is written as
// 0.123457. A caller that needs the same values back must raise it to 17 first.
void GeomTools_Curve2dSet::PrintCurve2d(const Handle(Geom2d_Curve)& C, Standard_OStream& OS,
                                        const Standard_Boolean compact)
{
  if (C.IsNull())
    return PrintNull(OS, compact);
  if (!compact)
    return DumpCurve<DumpFamily>(C, OS);
  // Exact types are compared, so an instance of a derived class goes to the handler instead of
  // being written as its base. The codes below must stay in step with the switch in readRecord.
  const Handle(Standard_Type)& T = C->DynamicType();
  if (T == STANDARD_TYPE(Geom2d_Line))
  {
    OS << "1 ";
    PrintPnt(as<Geom2d_Line>(C)->Location(), OS);
    printDir(as<Geom2d_Line>(C)->Direction(), OS);
    OS << "\n";
  }
  else if (T == STANDARD_TYPE(Geom2d_Circle))
  {
    OS << "2 ";
    printAxes(as<Geom2d_Circle>(C)->Position(), OS);
    OS << as<Geom2d_Circle>(C)->Radius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom2d_Ellipse))
  {
    OS << "3 ";
    printAxes(as<Geom2d_Ellipse>(C)->Position(), OS);
    OS << as<Geom2d_Ellipse>(C)->MajorRadius() << " " << as<Geom2d_Ellipse>(C)->MinorRadius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom2d_Parabola))
  {
    OS << "4 ";
    printAxes(as<Geom2d_Parabola>(C)->Position(), OS);
    OS << as<Geom2d_Parabola>(C)->Focal() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom2d_Hyperbola))
  {
    OS << "5 ";
    printAxes(as<Geom2d_Hyperbola>(C)->Position(), OS);
    OS << as<Geom2d_Hyperbola>(C)->MajorRadius() << " " << as<Geom2d_Hyperbola>(C)->MinorRadius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom2d_BezierCurve))
  {
    OS << "6 ";
    PrintBezier(*as<Geom2d_BezierCurve>(C), OS);
  }
  else if (T == STANDARD_TYPE(Geom2d_BSplineCurve))
  {
    OS << "7 ";
    PrintBSpline(*as<Geom2d_BSplineCurve>(C), OS);
  }
  else if (T == STANDARD_TYPE(Geom2d_TrimmedCurve))
  {
    const Handle(Geom2d_TrimmedCurve) Tr = as<Geom2d_TrimmedCurve>(C);
    // A circle of radius 2 at the origin trimmed to 0..1 gives "8 0 1", then "2 0 0 1 0 0 1 2" on
    // the next line.
    OS << "8 " << Tr->FirstParameter() << " " << Tr->LastParameter() << "\n";
    PrintCurve2d(Tr->BasisCurve(), OS, compact);
  }
  else if (T == STANDARD_TYPE(Geom2d_OffsetCurve))
  {
    const Handle(Geom2d_OffsetCurve) O = as<Geom2d_OffsetCurve>(C);
    OS << "9 " << O->Offset() << "\n";
    PrintCurve2d(O->BasisCurve(), OS, compact);
  }
  else
    GeomTools::GetUndefinedTypeHandler()->PrintCurve2d(C, OS, compact);
}

// For codes 1 to 9 the values are read before the curve is built, so when a constructor raises, on
// a negative radius for example, the reader already stands past the record and an enclosing record
// can still finish.
Handle(Geom2d_Curve) GeomTools_Curve2dSet::ReadCurve2d(GeomTools_RecordReader& R)
{
  try
  {
    return readRecord(R);
  }
  catch (const Standard_Failure&)
  {
    return nullptr;
  }
}

Standard_IStream& GeomTools_Curve2dSet::ReadCurve2d(Standard_IStream& IS, Handle(Geom2d_Curve)& C)
{
  GeomTools_RecordReader R(IS);
  // C is overwritten even on failure, so no earlier curve survives a bad record.
  C = ReadCurve2d(R);
  return IS;
}
