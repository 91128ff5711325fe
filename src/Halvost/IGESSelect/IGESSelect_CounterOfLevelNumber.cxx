/*
 * Files IGES entities under the text of their level and keeps numeric counts in step with those
 * texts. AddSign works out the levels of an entity and passes them to AddLevel, which updates the
 * numeric members and the entries of the base counter together; the queries and PrintCount read
 * them back. Clear must reset both sides, or the numbers would describe entities that the texts no
 * longer hold.
 */
#include <IGESSelect_CounterOfLevelNumber.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESData_LevelListEntity.hxx>

#include <cstdio>

IMPLEMENT_STANDARD_RTTI(IGESSelect_CounterOfLevelNumber, IFSelect_SignCounter)

namespace
{
// The padding lets a plain text comparison order levels by value: 12, with five spaces before it,
// comes before 100 with four. A level of more than seven digits is written in full, and the ten
// digits of the largest integer still fit the buffer.
TCollection_AsciiString levelText(const Standard_Integer theLevel)
{
  char aText[16];
  std::snprintf(aText, sizeof(aText), "%7d", theLevel);
  return TCollection_AsciiString(aText);
}
} // namespace

IGESSelect_CounterOfLevelNumber::IGESSelect_CounterOfLevelNumber(const Standard_Boolean theWithMap,
                                                                 const Standard_Boolean theWithList)
    : IFSelect_SignCounter(theWithMap, theWithList)
{
  SetName("IGES Level Number");
}

void IGESSelect_CounterOfLevelNumber::Clear()
{
  IFSelect_SignCounter::Clear();
  myCounts.clear();
  myHighest   = 0;
  myNbOfLists = 0;
}

void IGESSelect_CounterOfLevelNumber::AddSign(const Handle(Standard_Transient)& theEnt,
                                              const Handle(Interface_InterfaceModel)&)
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return;
  const Handle(IGESData_LevelListEntity) aList  = anIGES->LevelList();
  const Standard_Integer                 aLevel = anIGES->Level();
  if (aList.IsNull())
  {
    if (aLevel >= 0)
      AddLevel(theEnt, aLevel);
    return;
  }
  // An entity whose list holds 3 and 8 is filed three times, under 3, 8 and "LEVEL LIST", so the
  // entries can add up to more than the number of entities.
  const Standard_Integer aNb = aList->NbLevelNumbers();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    AddLevel(theEnt, aList->LevelNumber(i));
  AddLevel(theEnt, -1);
}

void IGESSelect_CounterOfLevelNumber::AddLevel(const Handle(Standard_Transient)& theEnt, const Standard_Integer theLevel)
{
  if (theLevel < 0)
  {
    ++myNbOfLists;
    Add(theEnt, "LEVEL LIST");
    return;
  }
  // The map creates a zero count for a level met for the first time.
  ++myCounts[theLevel];
  if (theLevel > myHighest)
    myHighest = theLevel;
  Add(theEnt, levelText(theLevel).ToCString());
}

Standard_Integer IGESSelect_CounterOfLevelNumber::NbTimesLevel(const Standard_Integer theLevel) const
{
  if (theLevel < 0)
    return myNbOfLists;
  // A lookup with find keeps the map unchanged, where indexing would insert a level never counted.
  const auto aFound = myCounts.find(theLevel);
  return aFound == myCounts.end() ? 0 : aFound->second;
}

Handle(TColStd_HSequenceOfInteger) IGESSelect_CounterOfLevelNumber::Levels() const
{
  Handle(TColStd_HSequenceOfInteger) aList = new TColStd_HSequenceOfInteger();
  // The map runs through its keys in ascending order, which gives the order of the result. Level 0
  // is left out here, though NbTimesLevel(0) still answers its count.
  for (const auto& aCount : myCounts)
    if (aCount.first > 0 && aCount.second > 0)
      aList->Append(aCount.first);
  return aList;
}

// Gives one text per entity, where AddSign may file it under several: an entity with a negative
// level and a list answers "LEVEL LIST", without the levels of that list.
TCollection_AsciiString IGESSelect_CounterOfLevelNumber::Sign(const Handle(Standard_Transient)& theEnt,
                                                              const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return TCollection_AsciiString();
  const Standard_Boolean hasList = !anIGES->LevelList().IsNull();
  if (anIGES->Level() < 0)
    return hasList ? TCollection_AsciiString("LEVEL LIST") : TCollection_AsciiString();
  return levelText(anIGES->Level());
}

void IGESSelect_CounterOfLevelNumber::PrintCount(const Handle(Message_Messenger)& theMessenger) const
{
  IFSelect_SignatureList::PrintCount(theMessenger);
  if (theMessenger.IsNull())
    return;
  theMessenger->Send(" Highest value : ", Message_Info, Standard_False);
  theMessenger->Send(TCollection_AsciiString(myHighest), Message_Info, Standard_False);
  theMessenger->Send("", Message_Info, Standard_True);
  if (myNbOfLists > 0)
  {
    theMessenger->Send("REMARK for LEVEL LIST : Entities are counted in", Message_Info, Standard_False);
    theMessenger->Send(" <LEVEL LIST>\n, and in each Level value of their list", Message_Info, Standard_False);
    theMessenger->Send("", Message_Info, Standard_True);
  }
}
