// What a file reader has read before any entity exists: records numbered
// from 1, the parameters of each record, and the entity bound to each
// record once it is created.
//
// Parameters: all the parameters of the file form one list (Params), in the
// order they are added.  A record's parameters are added together with
// AddParam and closed with InitParams(num); records are closed in increasing
// order.  ParamFirstRank(num) is the rank, in the whole list, of the last
// parameter of record num, so that the first parameter of record num has the
// rank ParamFirstRank(num - 1) + 1; a record that was never closed has no
// parameter and the rank of the record before it (0 before record 1).
//
// BoundEntity(num) gives a null handle for a number outside 1..NbRecords:
// a bad reference in a file designates no entity and raises nothing.  The
// per-record accessors of parameters raise Standard_OutOfRange for a record
// or a parameter number out of range.
//
// A norm derives its reader data from this class and gives FindNextRecord,
// the order in which the records are read (0 after the last).
#ifndef Interface_FileReaderData_HeaderFile
#define Interface_FileReaderData_HeaderFile

#include <Interface_ParamSet.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(Interface_FileReaderData, MMgt_TShared)

class Interface_FileReaderData : public MMgt_TShared
{
public:
  Standard_EXPORT virtual Standard_Integer NbRecords() const;
  // The number of records reached by FindNextRecord from 0.
  Standard_EXPORT virtual Standard_Integer NbEntities() const;
  // The record read after record theNum (theNum 0: the first), 0 after the
  // last.
  Standard_EXPORT virtual Standard_Integer FindNextRecord(const Standard_Integer theNum) const = 0;
  // Sets the record numbers that parameters designate; nothing here.
  Standard_EXPORT virtual void SetEntityNumbers();

  // Closes record theNum: it owns the parameters added since the record
  // closed before.
  Standard_EXPORT void InitParams(const Standard_Integer theNum);

  // A list read whole, in the order of the records: SetParams gives it to
  // this object in place of the parameters added so far; then each record is
  // closed in increasing order with InitParams(theNum, theNbParams) (it owns
  // the theNbParams parameters after those closed before) and SkipParams
  // passes over parameters that belong to no record.
  Standard_EXPORT void SetParams(const Handle(Interface_ParamList)& theList);
  Standard_EXPORT void InitParams(const Standard_Integer theNum, const Standard_Integer theNbParams);
  Standard_EXPORT void SkipParams(const Standard_Integer theNbParams);

  // The parameters of records 1..theNum will not be read again: the storage
  // they fill alone is freed.  Reading a released parameter raises
  // Standard_OutOfRange.
  Standard_EXPORT void ReleaseParams(const Standard_Integer theNum);
  Standard_EXPORT void AddParam(const Standard_Integer    theNum,
                                const Standard_CString    theValue,
                                const Interface_ParamType theType,
                                const Standard_Integer    theNument = 0);
  Standard_EXPORT void AddParam(const Standard_Integer         theNum,
                                const TCollection_AsciiString& theValue,
                                const Interface_ParamType      theType,
                                const Standard_Integer         theNument = 0);
  Standard_EXPORT void AddParam(const Standard_Integer theNum, const Interface_FileParameter& theParam);
  Standard_EXPORT void SetParam(const Standard_Integer         theNum,
                                const Standard_Integer         theNump,
                                const Interface_FileParameter& theParam);

  Standard_EXPORT Standard_Integer NbParams(const Standard_Integer theNum) const;
  // The whole parameter list of the file, shared (any theNum).
  Standard_EXPORT Handle(Interface_ParamList) Params(const Standard_Integer theNum) const;
  Standard_EXPORT const Interface_FileParameter& Param(const Standard_Integer theNum,
                                                       const Standard_Integer theNump) const;
  Standard_EXPORT Interface_FileParameter& ChangeParam(const Standard_Integer theNum,
                                                       const Standard_Integer theNump);
  Standard_EXPORT Interface_ParamType ParamType(const Standard_Integer theNum,
                                                const Standard_Integer theNump) const;
  Standard_EXPORT Standard_CString ParamCValue(const Standard_Integer theNum,
                                               const Standard_Integer theNump) const;
  // The parameter exists and is not void.
  Standard_EXPORT Standard_Boolean IsParamDefined(const Standard_Integer theNum,
                                                  const Standard_Integer theNump) const;
  // The record the parameter designates, 0 for none.
  Standard_EXPORT Standard_Integer ParamNumber(const Standard_Integer theNum,
                                               const Standard_Integer theNump) const;
  // The entity bound to the record the parameter designates.
  Standard_EXPORT const Handle(Standard_Transient)& ParamEntity(const Standard_Integer theNum,
                                                                const Standard_Integer theNump) const;
  Standard_EXPORT Standard_Integer ParamFirstRank(const Standard_Integer theNum) const;

  Standard_EXPORT const Handle(Standard_Transient)& BoundEntity(const Standard_Integer theNum) const;
  // Binds theEntity to record theNum (Standard_OutOfRange outside 1..NbRecords).
  Standard_EXPORT void BindEntity(const Standard_Integer theNum, const Handle(Standard_Transient)& theEntity);

  DEFINE_STANDARD_RTTI(Interface_FileReaderData)

protected:
  // Room for theNbRecords records and theNbParams parameters.
  Standard_EXPORT Interface_FileReaderData(const Standard_Integer theNbRecords, const Standard_Integer theNbParams);

private:
  void             checkRecord(const Standard_Integer theNum) const;
  Standard_Integer rank(const Standard_Integer theNum, const Standard_Integer theNump) const;

  Standard_Integer                        myNbRecords;
  Handle(Interface_ParamSet)              myParams;
  std::vector<Standard_Integer>           myLastRank; // -1 for a record never closed
  std::vector<Standard_Integer>           myNbParams;
  Standard_Integer                        myClosedRank = 0; // rank of the last parameter closed
  std::vector<Handle(Standard_Transient)> myEntities;
};

#endif
