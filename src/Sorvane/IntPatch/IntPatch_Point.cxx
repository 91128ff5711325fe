/*
 * Resets, reverses and prints the record of one intersection point. Both surfaces are handled
 * alike, and the flags of each bound decide which of its other fields count. SetValue clears those
 * flags, SetVertex and SetArc turn them on again, and ReverseTransition and Dump then work on what
 * was stored.
 */
#include <IntPatch_Point.hxx>

#include <Standard_OStream.hxx>

#include <cstdio>
#include <iostream>

namespace
{
// A crossing in the other direction; touching and undetermined transitions
// become undetermined.
IntSurf_Transition reversed(const IntSurf_Transition& theT)
{
  // Starts undetermined and gets a value only for In and Out. The result is non-tangent even when
  // the argument was tangent.
  IntSurf_Transition aT;
  if (theT.TransitionType() == IntSurf_In)
    aT.SetValue(Standard_False, IntSurf_Out);
  else if (theT.TransitionType() == IntSurf_Out)
    aT.SetValue(Standard_False, IntSurf_In);
  return aT;
}

void printTransition(const IntSurf_Transition& theT)
{
  switch (theT.TransitionType())
  {
  case IntSurf_In:
    std::cout << " In  ";
    break;
  case IntSurf_Out:
    std::cout << " Out ";
    break;
  case IntSurf_Undecided:
    std::cout << " Und.";
    // Returns instead of breaking, so that no tangency is asked of an undetermined transition
    // after the switch.
    return;
  case IntSurf_Touch:
    std::cout << " Touch ";
    switch (theT.Situation())
    {
    case IntSurf_Inside:
      std::cout << " Inside ";
      break;
    case IntSurf_Outside:
      std::cout << " Outside";
      break;
    default:
      std::cout << " Unknown";
      break;
    }
    std::cout << (theT.IsOpposite() ? "     Opposite " : " Non_Opposite ");
    break;
  }
  std::cout << (theT.IsTangent() ? " Tangent    " : " Non_Tangent");
}

void printBound(const Standard_Boolean theOnBound, const Standard_Boolean theHasVertex,
                const Standard_Real theParam, const void* theArc, const void* theVertex, const int theRank)
{
  if (theOnBound)
    std::printf("*OnS%d*  par=%15.10f arc%d=%10p", theRank, theParam, theRank, theArc);
  if (theHasVertex)
    std::printf(" *Vtx%d*  vtx%d=%10p", theRank, theRank, theVertex);
  if (theOnBound || theHasVertex)
    std::printf("\n");
}
} // namespace

void IntPatch_Point::SetValue(const gp_Pnt& P, const Standard_Real Tol, const Standard_Boolean Tangent)
{
  myPoint.SetValue(P);
  myTol        = Tol;
  myTangent    = Tangent;
  myMult       = Standard_False;
  // Only the flags hide the old arc, vertex and transitions: a later SetVertex alone makes the arc
  // fields readable again, with whatever they last held. The line parameter is kept too.
  myS1.onBound = myS1.hasVertex = Standard_False;
  myS2.onBound = myS2.hasVertex = Standard_False;
}

void IntPatch_Point::ReverseTransition()
{
  for (Bound* aB : {&myS1, &myS2})
  {
    if (!aB->onBound)
      continue;
    // In becomes Out and Out becomes In, so two reversals restore the direction of a crossing,
    // while a touch is lost at the first.
    aB->lineTrans = reversed(aB->lineTrans);
    aB->arcTrans  = reversed(aB->arcTrans);
  }
}

void IntPatch_Point::Dump() const
{
  std::cout << "----------- IntPatch_Point : " << std::endl;
  Standard_Real u1, v1, u2, v2;
  myPoint.Parameters(u1, v1, u2, v2);
  const gp_Pnt& aP = myPoint.Value();
  std::printf("P(%15.10f,%15.10f,%15.10f) UV1(%15.10f,%15.10f)  UV2(%15.10f,%15.10f) (Para:%15.10f)\n", aP.X(),
              aP.Y(), aP.Z(), u1, v1, u2, v2, myParam);
  printBound(myS1.onBound, myS1.hasVertex, myS1.arcParam, myS1.arc.get(), myS1.vertex.get(), 1);
  printBound(myS2.onBound, myS2.hasVertex, myS2.arcParam, myS2.arc.get(), myS2.vertex.get(), 2);
  // The std::endl before the printf calls and this flush after them keep the output of the two
  // streams in order.
  std::fflush(stdout);
  // The tangent and multiple flags are therefore printed only for a point on a boundary.
  if (!myS1.onBound && !myS2.onBound)
    return;
  std::cout << " tgt:" << (myTangent ? 1 : 0) << "   mult:" << (myMult ? 1 : 0);
  if (myS1.onBound)
  {
    std::cout << "\n-traline1  : ";
    printTransition(myS1.lineTrans);
    std::cout << "  -tra1  : ";
    printTransition(myS1.arcTrans);
  }
  if (myS2.onBound)
  {
    std::cout << "\n-traline2  : ";
    printTransition(myS2.lineTrans);
    std::cout << "  -tra2  : ";
    printTransition(myS2.arcTrans);
  }
  std::cout << std::endl;
}
