// Checks shared by the closed-form solvers: qualifiers that apply to an
// argument, the radius, the done flag and solution indices.  Every check
// raises with an empty message.
#ifndef GccAna_Guard_HeaderFile
#define GccAna_Guard_HeaderFile

#include <GccEnt_Position.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>

class GccAna_Guard
{
public:
  // A circle argument of a circle solver: unqualified, enclosing, enclosed
  // or outside; otherwise GccEnt_BadQualifier.
  Standard_EXPORT static void CircleOfCircle(const GccEnt_Position Q);
  // A circle argument of a line solver: as above, enclosed excepted.
  Standard_EXPORT static void CircleOfLine(const GccEnt_Position Q);
  // A line argument: unqualified, enclosed or outside.
  Standard_EXPORT static void Line(const GccEnt_Position Q);
  // Standard_NegativeValue for a radius below 0.
  Standard_EXPORT static void Radius(const Standard_Real R);
  // StdFail_NotDone unless theDone.
  Standard_EXPORT static void Done(const Standard_Boolean theDone);
  // Standard_OutOfRange unless 1 <= theIndex <= theCount.
  Standard_EXPORT static void Index(const Standard_Integer theIndex, const Standard_Integer theCount);
  // Both checks above, the done flag first.
  Standard_EXPORT static void DoneIndex(const Standard_Boolean theDone, const Standard_Integer theIndex,
                                        const Standard_Integer theCount);
};

#endif
