/*
 * Keeps every parameter of a file in one list and remembers, for each record, the rank of its last
 * parameter and how many it has. Parameters are appended first; InitParams then gives a record the
 * next stretch after myClosedRank, which moves forward over it. Accessors turn a record and a
 * parameter number into a rank in the list through rank, which also checks both numbers. Entities
 * are bound to record numbers separately, and ParamEntity joins the two sides by looking up the
 * entity of the record that a parameter designates.
 */
#include <Interface_FileReaderData.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>

IMPLEMENT_STANDARD_RTTI(Interface_FileReaderData, MMgt_TShared)

Interface_FileReaderData::Interface_FileReaderData(const Standard_Integer theNbRecords,
                                                   const Standard_Integer theNbParams)
    : myNbRecords(theNbRecords > 0 ? theNbRecords : 0),
      myParams(new Interface_ParamSet(theNbParams)),
      myLastRank(static_cast<std::size_t>(myNbRecords + 1), -1),
      myNbParams(static_cast<std::size_t>(myNbRecords + 1), 0),
      myEntities(static_cast<std::size_t>(myNbRecords + 1))
{
  // The vectors have one slot more than there are records, so that record numbers index them
  // directly. Slot 0 stands for the position before record 1.
  myLastRank[0] = 0;
}

Standard_Integer Interface_FileReaderData::NbRecords() const
{
  return myNbRecords;
}

Standard_Integer Interface_FileReaderData::NbEntities() const
{
  Standard_Integer aCount = 0;
  // The bound on aCount ends the walk even if FindNextRecord comes back to a record already
  // visited.
  for (Standard_Integer aNum = FindNextRecord(0); aNum > 0 && aCount <= myNbRecords; aNum = FindNextRecord(aNum))
    ++aCount;
  return aCount;
}

void Interface_FileReaderData::SetEntityNumbers() {}

void Interface_FileReaderData::checkRecord(const Standard_Integer theNum) const
{
  // The bound is myNbRecords, from which the vectors were sized, and not the virtual NbRecords,
  // which a derived class may override.
  if (theNum < 1 || theNum > myNbRecords)
    Standard_OutOfRange::Raise("Interface_FileReaderData : record number out of range");
}

void Interface_FileReaderData::InitParams(const Standard_Integer theNum)
{
  // Takes all that was appended since the last closing: with 10 parameters in the list and 7
  // closed or skipped, the record gets 3.
  InitParams(theNum, myParams->NbParams() - myClosedRank);
}

void Interface_FileReaderData::SetParams(const Handle(Interface_ParamList)& theList)
{
  myParams     = new Interface_ParamSet(theList);
  // Ranks start again from 0 in the new list, but those of records already closed are left as they
  // are, so this call belongs before the first InitParams.
  myClosedRank = 0;
}

void Interface_FileReaderData::InitParams(const Standard_Integer theNum, const Standard_Integer theNbParams)
{
  checkRecord(theNum);
  // The count is cut to what the list still holds: asking for 5 with 10 parameters and 8 closed
  // gives 2, and a negative count gives 0.
  const Standard_Integer aNb = std::max(0, std::min(theNbParams, myParams->NbParams() - myClosedRank));
  // Records passed over since the last closed one get the current closed rank and keep a count of
  // 0. The scan goes backwards and stops at the first record that has a rank, so closing records
  // in increasing order visits each gap once.
  for (Standard_Integer i = theNum - 1; i > 0 && myLastRank[i] < 0; --i)
    myLastRank[i] = myClosedRank;
  myNbParams[theNum] = aNb;
  myLastRank[theNum] = myClosedRank + aNb;
  myClosedRank += aNb;
}

void Interface_FileReaderData::SkipParams(const Standard_Integer theNbParams)
{
  // Only the closed rank moves. The skipped parameters stay in the list but lie in no record's
  // range.
  myClosedRank += std::max(0, std::min(theNbParams, myParams->NbParams() - myClosedRank));
}

void Interface_FileReaderData::ReleaseParams(const Standard_Integer theNum)
{
  if (theNum < 1)
    return;
  // ParamFirstRank gives the last rank of theNum, or of the nearest closed record before it, so a
  // record never closed is accepted here.
  myParams->Params(0, 0)->ReleaseTo(ParamFirstRank(theNum));
}

void Interface_FileReaderData::AddParam(const Standard_Integer,
                                        const Standard_CString    theValue,
                                        const Interface_ParamType theType,
                                        const Standard_Integer    theNument)
{
  // The record number is ignored: the parameter goes to the end of the list and belongs to the
  // record that is closed next.
  myParams->Append(theValue, -1, theType, theNument);
}

void Interface_FileReaderData::AddParam(const Standard_Integer,
                                        const TCollection_AsciiString& theValue,
                                        const Interface_ParamType      theType,
                                        const Standard_Integer         theNument)
{
  Interface_FileParameter aParam;
  aParam.Init(theValue, theType);
  aParam.SetEntityNumber(theNument);
  myParams->Append(aParam);
}

void Interface_FileReaderData::AddParam(const Standard_Integer, const Interface_FileParameter& theParam)
{
  myParams->Append(theParam);
}

Standard_Integer Interface_FileReaderData::rank(const Standard_Integer theNum,
                                                const Standard_Integer theNump) const
{
  checkRecord(theNum);
  if (theNump < 1 || theNump > myNbParams[theNum])
    Standard_OutOfRange::Raise("Interface_FileReaderData : parameter number out of range");
  // Counting back from the last rank keeps the result right after SkipParams. If record 1 closes 3
  // parameters, 2 are skipped and record 2 closes 4, record 2 ends at rank 9 and its first
  // parameter is 9 - 4 + 1 = 6.
  return myLastRank[theNum] - myNbParams[theNum] + theNump;
}

void Interface_FileReaderData::SetParam(const Standard_Integer         theNum,
                                        const Standard_Integer         theNump,
                                        const Interface_FileParameter& theParam)
{
  myParams->SetParam(rank(theNum, theNump), theParam);
}

Standard_Integer Interface_FileReaderData::NbParams(const Standard_Integer theNum) const
{
  checkRecord(theNum);
  return myLastRank[theNum] < 0 ? 0 : myNbParams[theNum];
}

Handle(Interface_ParamList) Interface_FileReaderData::Params(const Standard_Integer) const
{
  return myParams->Params(0, 0);
}

const Interface_FileParameter& Interface_FileReaderData::Param(const Standard_Integer theNum,
                                                               const Standard_Integer theNump) const
{
  return myParams->Param(rank(theNum, theNump));
}

Interface_FileParameter& Interface_FileReaderData::ChangeParam(const Standard_Integer theNum,
                                                               const Standard_Integer theNump)
{
  return myParams->ChangeParam(rank(theNum, theNump));
}

Interface_ParamType Interface_FileReaderData::ParamType(const Standard_Integer theNum,
                                                        const Standard_Integer theNump) const
{
  return Param(theNum, theNump).ParamType();
}

Standard_CString Interface_FileReaderData::ParamCValue(const Standard_Integer theNum,
                                                       const Standard_Integer theNump) const
{
  return Param(theNum, theNump).CValue();
}

Standard_Boolean Interface_FileReaderData::IsParamDefined(const Standard_Integer theNum,
                                                          const Standard_Integer theNump) const
{
  // The record number is tested before NbParams is called, because NbParams raises on a bad one;
  // this way a wrong number just answers false.
  if (theNum < 1 || theNum > myNbRecords || theNump < 1 || theNump > NbParams(theNum))
    return Standard_False;
  return Param(theNum, theNump).ParamType() != Interface_ParamVoid;
}

Standard_Integer Interface_FileReaderData::ParamNumber(const Standard_Integer theNum,
                                                       const Standard_Integer theNump) const
{
  return Param(theNum, theNump).EntityNumber();
}

const Handle(Standard_Transient)& Interface_FileReaderData::ParamEntity(const Standard_Integer theNum,
                                                                        const Standard_Integer theNump) const
{
  // A parameter that designates no record has number 0, for which BoundEntity gives the null
  // handle.
  return BoundEntity(ParamNumber(theNum, theNump));
}

Standard_Integer Interface_FileReaderData::ParamFirstRank(const Standard_Integer theNum) const
{
  // A number past the last record is brought back to it, and one below 1 gives 0.
  Standard_Integer aNum = theNum > myNbRecords ? myNbRecords : theNum;
  while (aNum > 0 && myLastRank[aNum] < 0)
    --aNum;
  return aNum > 0 ? myLastRank[aNum] : 0;
}

const Handle(Standard_Transient)& Interface_FileReaderData::BoundEntity(const Standard_Integer theNum) const
{
  // The result is a reference, so the null handle needs an object that outlives the call.
  static const Handle(Standard_Transient) THE_NONE;
  if (theNum < 1 || theNum > myNbRecords)
    return THE_NONE;
  return myEntities[static_cast<std::size_t>(theNum)];
}

void Interface_FileReaderData::BindEntity(const Standard_Integer theNum, const Handle(Standard_Transient)& theEntity)
{
  checkRecord(theNum);
  myEntities[static_cast<std::size_t>(theNum)] = theEntity;
}
