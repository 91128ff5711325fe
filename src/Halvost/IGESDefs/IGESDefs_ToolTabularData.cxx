/*
 * Reads, writes, copies and dumps the tabular data property (IGES type 406, form 11). Reading
 * takes the counts, then the types and value counts of the independent variables, then their value
 * lists, and last the dependent values, whose number is worked out from what has been taken so
 * far. This order matters because parameters are taken one after another at the reader's current
 * place. Writing keeps the same order but works out the leading count afresh. Reading and writing
 * both treat the dependent values as one list, held by the first dependent variable.
 */
#include <IGESDefs_ToolTabularData.hxx>

#include <IGESData_ToolHelpers.hxx>

#include <algorithm>

namespace {
// Reads theNb reals from the current parameter into a new list from 1
// (integers accepted); a value that fails to read takes the previous one.
Handle(TColStd_HArray1OfReal) readValues(IGESData_ParamReader&  thePR,
                                         const Standard_Integer theNb,
                                         const Standard_CString theLabel)
{
  // Both callers pass a theNb above 0 that was tested against the parameters left, so the bounds
  // are valid and a bad count in the file cannot ask for a huge array.
  Handle(TColStd_HArray1OfReal) aList = new TColStd_HArray1OfReal(1, theNb, 0.0);
  // Kept outside the loop so that a failed read repeats the last good value: 2.5, a text and 4
  // give 2.5, 2.5 and 4.0. A failure in the first place gives 0.0.
  Standard_Real                 aVal  = 0.0;
  for (Standard_Integer j = 1; j <= theNb; ++j)
  {
    thePR.ReadReal(thePR.Current(), theLabel, aVal);
    aList->SetValue(j, aVal);
  }
  return aList;
}

// The number of dependent values from the current parameter: the count
// that the number of property values leaves, when it lies within the
// parameters left; else the run of real parameters.
Standard_Integer dependentCount(const IGESData_ParamReader& thePR, const Standard_Integer theNbPropVal)
{
  const Standard_Integer aLeft   = IGESData_ToolHelpers::NbRemaining(thePR);
  // The property count is parameter 1, so CurrentNumber() - 2 is the number of values taken after
  // it. With one independent variable of 2 values, 3 + 2 + 2 = 7 values are taken and the current
  // number is 9; a stated 10 then leaves 3 dependent values. The subtraction is made in long long
  // because a stated count near the lowest integer would overflow.
  const long long        aStated = static_cast<long long>(theNbPropVal) - (thePR.CurrentNumber() - 2);
  if (aStated >= 0 && aStated <= aLeft)
    return static_cast<Standard_Integer>(aStated);
  // The stated count cannot be used here. The scan looks only at parameter types and does not move
  // the current place, so the values can still be read afterwards. An integer ends the run,
  // although readValues would accept it.
  Standard_Integer aRun = 0;
  for (Standard_Integer aNum = thePR.CurrentNumber(); aNum <= thePR.NbParams(); ++aNum, ++aRun)
    if (thePR.ParamType(aNum) != Interface_ParamReal)
      break;
  return aRun;
}

// The list of variable theNum, null when it has none.
Handle(TColStd_HArray1OfReal) valuesOf(const Handle(IGESBasic_HArray1OfHArray1OfReal)& theLists,
                                       const Standard_Integer                          theNum)
{
  // Null has two sources: no outer list at all, or an item of it that was not set. When the outer
  // list exists, theNum must lie within its bounds.
  return theLists.IsNull() ? Handle(TColStd_HArray1OfReal)() : theLists->Value(theNum);
}
} // namespace

void IGESDefs_ToolTabularData::ReadOwnParams(const Handle(IGESDefs_TabularData)& theEnt,
                                             const Handle(IGESData_IGESReaderData)&,
                                             IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbPropVal = 0, aPropType = 0, aNbDeps = 0, aNbIndeps = 0;
  thePR.ReadInteger(thePR.Current(), "Number of Property values", aNbPropVal);
  thePR.ReadInteger(thePR.Current(), "Property type", aPropType);
  thePR.ReadInteger(thePR.Current(), "No. of dependent variables", aNbDeps);

  Handle(TColStd_HArray1OfInteger)         aTypes, aNbValues;
  Handle(IGESBasic_HArray1OfHArray1OfReal) anIndeps, aDeps;
  // Each independent variable takes at least its type and its count.
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "No. of Independent variables", aNbIndeps, 2);
  IGESData_ToolHelpers::ReportCount(thePR, aStatus, "No. of Independent variables");
  // Each dependent variable has its values in the entity: a number beyond
  // its parameters is refused before anything is made for it.
  if (aNbDeps > thePR.NbParams())
  {
    IGESData_ToolHelpers::ReportCount(thePR, IGESData_ToolHelpers::CountTooLarge, "No. of dependent variables");
    aNbDeps = 0;
  }
  // Only the outer list is made here. Its items stay null until set, and just the first one is set
  // below.
  if (aNbDeps > 0)
    aDeps = new IGESBasic_HArray1OfHArray1OfReal(1, aNbDeps);
  if (aNbIndeps > 0)
  {
    IGESData_ToolHelpers::ReadIntegers(thePR, "Type of independent variables", aNbIndeps, aTypes);
    IGESData_ToolHelpers::ReadIntegers(thePR, "No. of values of independent variables", aNbIndeps, aNbValues);
    // The lists, filled with 0 for what did not read.
    if (aTypes.IsNull())
      aTypes = new TColStd_HArray1OfInteger(1, aNbIndeps, 0);
    if (aNbValues.IsNull())
      aNbValues = new TColStd_HArray1OfInteger(1, aNbIndeps, 0);
    anIndeps = new IGESBasic_HArray1OfHArray1OfReal(1, aNbIndeps);
    for (Standard_Integer i = 1; i <= aNbIndeps; ++i)
    {
      const Standard_Integer aNb = aNbValues->Value(i);
      // A variable without values takes no parameters at this point, and its list stays null.
      if (aNb <= 0)
        continue;
      // Tested before readValues makes an array of this size.
      if (!IGESData_ToolHelpers::Holds(thePR, aNb))
      {
        IGESData_ToolHelpers::ReportCount(thePR, IGESData_ToolHelpers::CountTooLarge,
                                          "No. of values of independent variables");
        // Without a usable count the start of the next list is unknown, so this variable and the
        // later ones keep null lists.
        IGESData_ToolHelpers::LosePlace(thePR);
        break;
      }
      anIndeps->SetValue(i, readValues(thePR, aNb, "Value of independent variable"));
    }
  }

  const Standard_Integer        aNbDepValues = dependentCount(thePR, aNbPropVal);
  Handle(TColStd_HArray1OfReal) aDepValues;
  if (aNbDepValues > 0)
    aDepValues = readValues(thePR, aNbDepValues, "Value of dependent variable");
  // All the dependent values go into the first list: two dependent variables and 6 values give a
  // first list of 6 and a null second one.
  if (aNbDeps >= 1)
    aDeps->SetValue(1, aDepValues);
  else
    thePR.AddWarning("Some Real remain while no dependent vakue is defined");
  // The count stated in the file is replaced by the number of parameters really taken after it,
  // dependent values that found no variable included.
  aNbPropVal = thePR.CurrentNumber() - 2;
  thePR.AddWarning("Don't know exactly how to read dependant values ...");

  // A wrong type or form is reported to the reader's check and does not keep the entity from being
  // filled.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aPropType, aTypes, aNbValues, anIndeps, aDeps);
}

void IGESDefs_ToolTabularData::WriteOwnParams(const Handle(IGESDefs_TabularData)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  const Standard_Integer aNbIndeps = theEnt->NbIndependents();
  // Only list 1 is asked for, since reading puts every dependent value there. The test on
  // NbDependents avoids asking for a variable that does not exist.
  const Handle(TColStd_HArray1OfReal) aDepValues =
    theEnt->NbDependents() > 0 ? theEnt->DependentValues(1) : Handle(TColStd_HArray1OfReal)();
  // The count sent first is the count of the values that follow it: the
  // number stored may tell values that reading dropped.
  Standard_Integer aNbPropVal = 3 + 2 * aNbIndeps + IGESData_ToolHelpers::Length(aDepValues);
  // The 3 stands for the property type and the two variable counts, and each independent variable
  // adds its type and its value count. Two variables with 3 and 4 values and 5 dependent values
  // give 3 + 4 + 5 = 12, then 12 + 7 = 19. A negative count adds nothing, as the value loop below
  // sends nothing for it.
  for (Standard_Integer i = 1; i <= aNbIndeps; ++i)
    aNbPropVal += std::max(0, theEnt->NbValues(i));
  theIW.Send(aNbPropVal);
  theIW.Send(theEnt->PropertyType());
  theIW.Send(theEnt->NbDependents());
  theIW.Send(aNbIndeps);
  for (Standard_Integer i = 1; i <= aNbIndeps; ++i)
    theIW.Send(theEnt->TypeOfIndependents(i));
  for (Standard_Integer i = 1; i <= aNbIndeps; ++i)
    theIW.Send(theEnt->NbValues(i));
  // The values of each variable, as many as its count tells.
  for (Standard_Integer i = 1; i <= aNbIndeps; ++i)
  {
    const Handle(TColStd_HArray1OfReal) aList = valuesOf(theEnt->myIndependentValues, i);
    for (Standard_Integer j = 1; j <= theEnt->NbValues(i); ++j)
    {
      // A place that the list does not hold still takes a parameter, else the values of the later
      // variables would shift against the counts sent above.
      if (!aList.IsNull() && j >= aList->Lower() && j <= aList->Upper())
        theIW.Send(aList->Value(j));
      else
        theIW.SendVoid();
    }
  }
  IGESData_ToolHelpers::SendItems(theIW, aDepValues);
}

// The parameters are integers and reals only, so there is no entity to share.
void IGESDefs_ToolTabularData::OwnShared(const Handle(IGESDefs_TabularData)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESDefs_ToolTabularData::DirChecker(const Handle(IGESDefs_TabularData)&) const
{
  IGESData_DirChecker aDC(406, 11);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESDefs_ToolTabularData::OwnCheck(const Handle(IGESDefs_TabularData)&,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)&) const
{
}

void IGESDefs_ToolTabularData::OwnCopy(const Handle(IGESDefs_TabularData)& theFrom,
                                       const Handle(IGESDefs_TabularData)& theTo,
                                       Interface_CopyTool&) const
{
  // Every list anew with the source's values, the dependent ones included.
  const auto aCopyLists = [](const Handle(IGESBasic_HArray1OfHArray1OfReal)& theLists) {
    // Stays null when the source has no lists; otherwise it takes the source's bounds, so that
    // each variable keeps its number.
    Handle(IGESBasic_HArray1OfHArray1OfReal) aRes;
    if (theLists.IsNull())
      return aRes;
    aRes = new IGESBasic_HArray1OfHArray1OfReal(theLists->Lower(), theLists->Upper());
    for (Standard_Integer i = theLists->Lower(); i <= theLists->Upper(); ++i)
      aRes->SetValue(i, IGESData_ToolHelpers::CopyValues(theLists->Value(i)));
    return aRes;
  };
  // The arrays are new, so a later change to one entity's lists does not reach the other. The
  // property count is copied as stored, since writing recounts it anyway.
  theTo->Init(theFrom->NbPropertyValues(), theFrom->PropertyType(),
              IGESData_ToolHelpers::CopyValues(theFrom->myTypeOfIndependentVariables),
              IGESData_ToolHelpers::CopyValues(theFrom->myNumberOfValues), aCopyLists(theFrom->myIndependentValues),
              aCopyLists(theFrom->myDependentValues));
}

void IGESDefs_ToolTabularData::OwnDump(const Handle(IGESDefs_TabularData)& theEnt,
                                       const IGESData_IGESDumper&,
                                       const Handle(Message_Messenger)& theS,
                                       const Standard_Integer           theLevel) const
{
  const Standard_Integer aNbIndeps = theEnt->NbIndependents();
  theS << "IGESDefs_TabularData" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Property type : " << theEnt->PropertyType() << Message_EndLine;
  theS << "No. of Dependent variables    : " << theEnt->NbDependents() << Message_EndLine;
  theS << "No. of Independent variables  : " << aNbIndeps << Message_EndLine;
  theS << "Type of independent variables : ";
  IGESData_ToolHelpers::DumpValues(theS, theLevel, theEnt->myTypeOfIndependentVariables);
  theS << Message_EndLine;
  theS << "Number of values of independent variables : ";
  IGESData_ToolHelpers::DumpValues(theS, theLevel, theEnt->myNumberOfValues);
  theS << Message_EndLine;
  theS << "Values of the independent variable : ";
  if (theLevel < 5)
    theS << " [ask level > 4]";
  else
    for (Standard_Integer i = 1; i <= aNbIndeps; ++i)
    {
      theS << Message_EndLine << "[" << i << "]:";
      // A variable without a list prints only its number in brackets.
      const Handle(TColStd_HArray1OfReal) aList = valuesOf(theEnt->myIndependentValues, i);
      if (!aList.IsNull())
        for (Standard_Integer j = aList->Lower(); j <= aList->Upper(); ++j)
          theS << " " << aList->Value(j);
    }
  theS << Message_EndLine;
  theS << "Values of the dependent variable : "
       << "  TO BE DONE" << Message_EndLine;
}
