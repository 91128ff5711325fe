/*
 * Resolves operator names through a fixed table and runs them in two passes. Perform first turns
 * the whole name list into function pointers, and calls them only once each name has resolved, so
 * an unknown name cannot leave the shape half processed. The operators share the context, through
 * which a later one sees what an earlier one changed.
 */
#include <ShapeProcess.hxx>

#include <ShapeProcess_OperLibrary.hxx>

#include <sstream>
#include <utility>
#include <vector>

namespace
{
struct NamedOperator
{
  const char*            myName;
  ShapeProcess::Operator myOperator;
};

constexpr NamedOperator THE_OPERATORS[] = {
  {"FixEdges2d", &ShapeProcess_OperLibrary::FixEdges2d},
  {"BuildCurves3d", &ShapeProcess_OperLibrary::BuildCurves3d},
  {"SameParameter", &ShapeProcess_OperLibrary::SameParameter},
  {"FixWireConnected", &ShapeProcess_OperLibrary::FixWireConnected},
  {"FixFaceOrientation", &ShapeProcess_OperLibrary::FixFaceOrientation},
  {"LimitTolerance", &ShapeProcess_OperLibrary::LimitTolerance},
  {"ValidateShape", &ShapeProcess_OperLibrary::ValidateShape},
};
} // namespace

ShapeProcess::Operator ShapeProcess::FindOperator(const std::string& theName)
{
  // The match is exact, case included: "fixedges2d" finds nothing.
  for (const NamedOperator& anOp : THE_OPERATORS)
    if (theName == anOp.myName)
      return anOp.myOperator;
  return nullptr;
}

Standard_Boolean ShapeProcess::Perform(const Handle(ShapeProcess_Context)& theContext, const std::string& theSequence)
{
  if (theContext.IsNull())
    return Standard_False;
  const std::string aKey = theSequence + ".exec.op";
  if (!theContext->IsKey(aKey))
  {
    theContext->AddWarning(theContext->Shape(), Message_Msg("ShapeProcess_2").Arg(theSequence.c_str()));
    return Standard_False;
  }
  std::vector<std::pair<std::string, Operator>> aList;
  std::istringstream                            aNames(theContext->StringVal(aKey));
  std::string                                   aName;
  while (aNames >> aName)
  {
    const Operator anOp = FindOperator(aName);
    if (anOp == nullptr)
    {
      theContext->AddWarning(theContext->Shape(),
                             Message_Msg("ShapeProcess_3").Arg(aName.c_str()).Arg(theSequence.c_str()));
      return Standard_False;
    }
    // A name listed twice is kept twice and runs twice.
    aList.emplace_back(aName, anOp);
  }
  // The name becomes part of the key prefix: FixEdges2d in a sequence "Read" gets
  // "Read.FixEdges2d".
  for (const auto& anOp : aList)
    anOp.second(theContext, theSequence + "." + anOp.first);
  // True means the operators were run; warnings they recorded do not change it.
  return Standard_True;
}
