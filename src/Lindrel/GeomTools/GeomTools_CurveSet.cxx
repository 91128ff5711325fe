/*
 * Turns a 3D curve into a text record and back. In the compact form a record is a type code
 * followed by that type's numbers, and PrintCurve and readRecord must agree on both the codes and
 * the number order. Trimmed and offset curves carry their basis curve as a nested record, so
 * printing and reading recurse. Reading passes through the ReadCurve overload that takes a reader,
 * which turns a raised Standard_Failure into a null handle, while the state of the stream tells
 * whether the next record can still be read.
 */
#include <GeomTools_CurveSet.hxx>

#include <GeomTools.hxx>
#include <GeomTools_CurveRecords.hxx>
#include <GeomTools_UndefinedTypeHandler.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>

using namespace GeomTools_CurveRecords;

namespace
{
void printDir(const gp_Dir& D, Standard_OStream& OS)
{
  OS << Real{D.X()} << " " << Real{D.Y()} << " " << Real{D.Z()} << " ";
}

void printAxes(const gp_Ax2& A, Standard_OStream& OS)
{
  PrintPnt(A.Location(), OS);
  printDir(A.Direction(), OS);
  printDir(A.XDirection(), OS);
  printDir(A.YDirection(), OS);
}

// Centre, main direction, X direction and (ignored) Y direction of a conic.
Standard_Boolean readAxes(GeomTools_RecordReader& R, gp_XYZ& P, gp_XYZ& N, gp_XYZ& X)
{
  // The Y triple must still be consumed, or its three numbers would be taken for the radius that
  // follows. Its value can be dropped because gp_Ax2 is right-handed and derives Y from N and X.
  gp_XYZ Y;
  return R.XYZ(P) && R.XYZ(N) && R.XYZ(X) && R.XYZ(Y);
}

// The classes and the differences of the space dump form.
struct DumpFamily
{
  using Curve     = Geom_Curve;
  using Line      = Geom_Line;
  using Circle    = Geom_Circle;
  using Ellipse   = Geom_Ellipse;
  using Parabola  = Geom_Parabola;
  using Hyperbola = Geom_Hyperbola;
  using Bezier    = Geom_BezierCurve;
  using BSpline   = Geom_BSplineCurve;
  using Trimmed   = Geom_TrimmedCurve;
  using Offset    = Geom_OffsetCurve;
  static constexpr Standard_Boolean IsSpace = Standard_True;
  // Goes back through PrintCurve, so a basis of any type, or a null one, is dumped in the same
  // form as a top-level curve.
  static void Basis(const Handle(Geom_Curve)& C, Standard_OStream& OS)
  {
    GeomTools_CurveSet::PrintCurve(C, OS, Standard_False);
  }
  static void OffsetDirection(const Geom_OffsetCurve& O, Standard_OStream& OS)
  {
    OS << "\nDirection : ";
    Dump(O.Direction(), OS);
  }
  static void Unknown(const Handle(Geom_Curve)& C, Standard_OStream& OS)
  {
    GeomTools::GetUndefinedTypeHandler()->PrintCurve(C, OS, Standard_False);
  }
};

// Reads the type code, then the numbers of that type. A null result with a failed stream means the
// position is lost; a null result with a good stream means the record was consumed and the next
// one can follow. Constructors may raise here, for example gp_Dir on a zero vector, so callers go
// through ReadCurve, which catches it.
Handle(Geom_Curve) readRecord(GeomTools_RecordReader& R)
{
  Standard_Integer aCode = 0;
  if (!R.Int(aCode))
    return nullptr;
  gp_XYZ        P, N, X;
  Standard_Real r1 = 0.0, r2 = 0.0;
  switch (aCode)
  {
    case 1:
      if (!R.XYZ(P) || !R.XYZ(N))
        return nullptr;
      return new Geom_Line(gp_Pnt(P), gp_Dir(N));
    case 2:
      if (!readAxes(R, P, N, X) || !R.Real(r1))
        return nullptr;
      return new Geom_Circle(gp_Ax2(gp_Pnt(P), gp_Dir(N), gp_Dir(X)), r1);
    // Ellipse and hyperbola share one layout, major radius before minor, so only the class built
    // differs.
    case 3:
    case 5:
      if (!readAxes(R, P, N, X) || !R.Real(r1) || !R.Real(r2))
        return nullptr;
      if (aCode == 3)
        return new Geom_Ellipse(gp_Ax2(gp_Pnt(P), gp_Dir(N), gp_Dir(X)), r1, r2);
      return new Geom_Hyperbola(gp_Ax2(gp_Pnt(P), gp_Dir(N), gp_Dir(X)), r1, r2);
    case 4:
      if (!readAxes(R, P, N, X) || !R.Real(r1))
        return nullptr;
      return new Geom_Parabola(gp_Ax2(gp_Pnt(P), gp_Dir(N), gp_Dir(X)), r1);
    case 6: return ReadBezier<Geom_BezierCurve, gp_XYZ, TColgp_Array1OfPnt>(R);
    case 7: return ReadBSpline<Geom_BSplineCurve, gp_XYZ, TColgp_Array1OfPnt>(R);
    case 8:
    case 9: {
      // Code 8 has two parameters before its basis, code 9 an offset and a direction. For example
      // "8 0 1" followed by "1 0 0 0 1 0 0" is the X axis line trimmed to the range 0 to 1. Enter
      // comes last in the chain, so whenever this test returns early the depth has not been raised
      // and no Leave is owed.
      if (!R.Real(r1) || (aCode == 8 && !R.Real(r2)) || (aCode == 9 && !R.XYZ(N)) || !R.Enter())
        return nullptr;
      // Reading through ReadCurve rather than readRecord keeps a Standard_Failure raised by the
      // basis from jumping over Leave. Sharing R lets the depth count grow with each nested level.
      const Handle(Geom_Curve) aBasis = GeomTools_CurveSet::ReadCurve(R);
      R.Leave();
      if (aBasis.IsNull())
        return nullptr;
      // The last two flags keep the basis orientation and let the parameters be adjusted on a
      // periodic basis.
      if (aCode == 8)
        return new Geom_TrimmedCurve(aBasis, r1, r2, Standard_True, Standard_True);
      // Standard_False leaves the constructor's continuity check on, so a basis that is only C0
      // can make it raise, which ends as a null curve.
      return new Geom_OffsetCurve(aBasis, r1, gp_Dir(N), Standard_False);
    }
    default: {
      Handle(Geom_Curve) C;
      GeomTools::GetUndefinedTypeHandler()->ReadCurve(aCode, R.Stream(), C);
      // Code 0 is how a null entry is written, so a null result is expected there and the stream
      // stays good.
      if (C.IsNull() && aCode != 0)
        R.Refuse(); // the extent of the record is unknown
      return C;
    }
  }
}
} // namespace

GeomTools_CurveSet::GeomTools_CurveSet() {}

// The null test comes first because both forms below look at the curve's dynamic type or content.
void GeomTools_CurveSet::PrintCurve(const Handle(Geom_Curve)& C, Standard_OStream& OS, const Standard_Boolean compact)
{
  if (C.IsNull())
    return PrintNull(OS, compact);
  if (!compact)
    return DumpCurve<DumpFamily>(C, OS);
  // Types are compared exactly, not by inheritance, so an instance of a class derived from
  // Geom_Line, say, goes to the undefined type handler at the end. A code written below must keep
  // its matching case in readRecord.
  const Handle(Standard_Type)& T = C->DynamicType();
  if (T == STANDARD_TYPE(Geom_Line))
  {
    const Handle(Geom_Line) L = Handle(Geom_Line)::DownCast(C);
    OS << "1 ";
    PrintPnt(L->Position().Location(), OS);
    printDir(L->Position().Direction(), OS);
    OS << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_Circle))
  {
    const Handle(Geom_Circle) K = Handle(Geom_Circle)::DownCast(C);
    OS << "2 ";
    printAxes(K->Position(), OS);
    // Plain values such as this radius use the stream's current precision. The set's Write raises
    // it to 17 digits, enough to restore a double exactly; a direct caller has to set it for the
    // same result.
    OS << K->Radius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_Ellipse))
  {
    const Handle(Geom_Ellipse) E = Handle(Geom_Ellipse)::DownCast(C);
    OS << "3 ";
    printAxes(E->Position(), OS);
    OS << E->MajorRadius() << " " << E->MinorRadius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_Parabola))
  {
    const Handle(Geom_Parabola) Pa = Handle(Geom_Parabola)::DownCast(C);
    OS << "4 ";
    printAxes(Pa->Position(), OS);
    OS << Pa->Focal() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_Hyperbola))
  {
    const Handle(Geom_Hyperbola) H = Handle(Geom_Hyperbola)::DownCast(C);
    OS << "5 ";
    printAxes(H->Position(), OS);
    OS << H->MajorRadius() << " " << H->MinorRadius() << "\n";
  }
  else if (T == STANDARD_TYPE(Geom_BezierCurve))
  {
    OS << "6 ";
    PrintBezier(*Handle(Geom_BezierCurve)::DownCast(C), OS);
  }
  else if (T == STANDARD_TYPE(Geom_BSplineCurve))
  {
    OS << "7 ";
    PrintBSpline(*Handle(Geom_BSplineCurve)::DownCast(C), OS);
  }
  else if (T == STANDARD_TYPE(Geom_TrimmedCurve))
  {
    const Handle(Geom_TrimmedCurve) Tr = Handle(Geom_TrimmedCurve)::DownCast(C);
    OS << "8 " << Tr->FirstParameter() << " " << Tr->LastParameter() << "\n";
    PrintCurve(Tr->BasisCurve(), OS, compact);
  }
  else if (T == STANDARD_TYPE(Geom_OffsetCurve))
  {
    const Handle(Geom_OffsetCurve) O = Handle(Geom_OffsetCurve)::DownCast(C);
    // The offset, then the direction, then the basis is the order readRecord expects. The line
    // breaks only separate words.
    OS << "9 " << O->Offset() << "\n";
    printDir(O->Direction(), OS);
    OS << "\n";
    PrintCurve(O->BasisCurve(), OS, compact);
  }
  else
    GeomTools::GetUndefinedTypeHandler()->PrintCurve(C, OS, compact);
}

Handle(Geom_Curve) GeomTools_CurveSet::ReadCurve(GeomTools_RecordReader& R)
{
  try
  {
    return readRecord(R);
  }
  catch (const Standard_Failure&)
  {
    // A circle with a negative radius ends here: its numbers are already consumed and the stream
    // is still good, so a set being read goes on with the next record.
    return nullptr;
  }
}

// Starts a reader of its own, so nesting is counted from zero for this record. C is overwritten
// even on failure, then with a null handle.
Standard_IStream& GeomTools_CurveSet::ReadCurve(Standard_IStream& IS, Handle(Geom_Curve)& C)
{
  GeomTools_RecordReader R(IS);
  C = ReadCurve(R);
  return IS;
}
