#pragma once
// The one project data object: everything about the open wall project that
// the grid tables do not hold. Fields are public; dialogs, the stage
// machinery and the main window read and write them directly.
//
// Units: lengths (L) in inches and forces (F) in pounds in the English
// system (1), metres and kilonewtons in SI (2), the user's own in generic (3).

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/unit_system.h"
#include "platform/file_lock.h"

// Result arrays: 11 cases by 301 points.
inline constexpr int kResultCases = 11;
inline constexpr int kResultPoints = 301;

// One result array, zero when made. Its values are held on the heap from
// the first write on: a project that never ran holds none.
class TResultArray {
 public:
  using Points = std::array<long double, kResultPoints>;
  Points& operator[](int resultCase);
  const Points& operator[](int resultCase) const;

 private:
  std::unique_ptr<std::array<Points, kResultCases>> values_;
};

// How far a project file was read.
enum class TReadOutcome {
  Complete,  // the whole file
  Partial,   // stopped at an invalid or missing value: the message was shown,
             // the project keeps what was read
  Failed,    // a value the project cannot hold (a bad soil type, an empty
             // line among the values): the message was shown and the caller
             // makes a new project
};

// The control value that announces a long-term block in the project data file.
inline constexpr int kLongTermMarker = 9;

class TProgramData {
 public:
  // A new project with its defaults. Does not close the child windows: the
  // replacing functions below do that while the old project still exists.
  TProgramData();
  TProgramData(const TProgramData&) = delete;
  TProgramData& operator=(const TProgramData&) = delete;

  // A project read from fileName in the current layout (format 1), the
  // version 3.0 layout (2) or the version 2.0 layout (any other value).
  // Fills the project tables; errors are shown, never thrown.
  static std::unique_ptr<TProgramData> CreateFromFile(const std::string& fileName, int format,
                                                      TReadOutcome* outcome = nullptr);
  // The same from the text of a project data file held in memory; FileName
  // keeps its default.
  static std::unique_ptr<TProgramData> CreateFromText(std::string text, int format, TReadOutcome* outcome = nullptr);

  // Converts the scalars between English and SI, records the system (limited
  // to 1..3), switches every project table and sends the units notice.
  // Marks nothing modified. All or nothing: a value that would overflow
  // raises its arithmetic error before anything changed, and so does a
  // depth that would overflow in inches, as the English file holds it.
  void SetUnits(int newSystem);
  // The same without the notice, for a switch that passes through stages
  // no window is to show.
  void ConvertUnits(int newSystem);

  // Writes the project data file FileName (unstaged projects only). Empties
  // the tables of options that are off, derives the modes, and clears the
  // modified state once the file is complete. The target is replaced only
  // by a completely written file; on failure raises EInOutError, the old
  // file stays and the project stays modified.
  void SaveToFile();

  // The lines SaveToFile writes, with its changes to the project and the
  // tables; the modified state and CurrentLayout stay as they are.
  std::vector<std::string> SaveToLines();
  // The same as the file's bytes, each line ended by CR LF.
  std::string SaveToText();

  // Writes the current stage to StageFileName, with the same side effects
  // and failure rules as SaveToFile.
  void WriteStageFile();
  // The lines WriteStageFile writes, with its changes to the project and the
  // tables; the modified state and CurrentLayout stay as they are.
  std::vector<std::string> StageLines();
  std::string StageText();

  int Units = kEnglishUnits;
  std::string FileName = "NewWall.kv4d";
  std::string StageFileName;
  std::string SaveFileName;
  std::string PreviousFileName;
  std::string Title = "New Wall";
  int PressureColumnCount = 4;
  int AnalysisType = 1;
  int AnalysisSubtype = 0;
  int EarthPressureMode = 0;  // line 2: 0 none, 1 user, 2 triangular, 3 trapezoidal
  int PYCurveMode = 0;        // line 2: 0 none, 1 external only, 2 generated
  int MEICurveCount = 0;
  int PressurePointCount = 0;
  TResultArray PressureResults;
  TResultArray PressureDepths;
  TResultArray ResultDepths;
  TResultArray DeflectionResults;
  TResultArray MomentResults;
  TResultArray ShearResults;
  TResultArray ReactionResults;
  int Increments = 0;
  long double IncrementLength = 0.0L;             // L
  long double MaxDeflection = 100.0L;             // L
  long double ClosureTolerance = 0.00001L;        // L
  long double FreeHeight = 0.0L;                  // L
  long double BackfillSurcharge = 0.0L;           // F/L^2
  std::array<long double, 2> WaterTableDepths{};  // L: backfill side, excavation side
  long double ActivePressureFactor = 1.0L;
  long double SurchargeDistance = 0.0L;    // L, the single surcharge of the older layout
  long double SurchargePointLoad = 0.0L;   // F
  long double SurchargeLineLoad = 0.0L;    // F/L
  long double SurchargeStripLoad = 0.0L;   // F/L^2
  long double SurchargeStripWidth = 0.0L;  // L
  bool ApplyExternalPYCurves = false;      // table PYCurves
  bool ApplyMEICurves = false;             // table MEICurves
  bool ApplyPYModifiers = false;           // table PYMod
  bool UserEarthPressure = false;          // table DistLoad
  bool ApplyConcentratedLoads = false;     // table BoundCond
  bool ApplyLateralSprings = false;        // table SoilStrength
  bool ApplySurcharge = false;             // table SurchargeTable
  int WallConfigCode = 1;
  bool ApplyRestraints = false;   // table SoilLayer
  bool LongTermAnalysis = false;  // tables LongDist and LongSoil
  int GenerateEarthPressure = 0;
  int EarthPressureOption = 0;  // Options menu: 1 user, 2 triangular, 3 trapezoidal, 0 none
  int GeneratePYCurves = 1;
  int StageCount = 1;
  int LongTermMarker = 0;  // 0, or 9 when a long-term block follows
  int CurrentStage = 1;
  long double BackfillSlope = 0.0L;  // degrees
  int SectionType = 2;
  std::array<long double, 4> MaterialProperties{};  // F/L^2, never written to a file
  long double ActiveWidth = 0.0L;                   // L
  long double PYWidth = 0.0L;                       // L
  bool CurrentLayout = true;

  // Where the stage files of a staged project live: beside FileName, or
  // named after StageFilesAside when FileName's folder cannot be written.
  // StageLock keeps them this program's while the project is open.
  std::string StageFilesAside;
  std::unique_ptr<platform::TFileLock> StageLock;
  // The name the stage files are named after.
  const std::string& StageBase() const { return StageFilesAside.empty() ? FileName : StageFilesAside; }

 private:
  // A project with its defaults and empty tables, for a reader that fills
  // them and raises them to their MinRows afterwards.
  struct TEmptyTables {};
  explicit TProgramData(TEmptyTables);
};

// The current project; always set once the program runs.
extern std::unique_ptr<TProgramData> ProgramData;

// Replace the current project. Both close the child windows first, while
// the old project still exists (they commit into it), then swap and send
// the notice (Replaced for a new project, Read for one read from a file).
void NewProject();
TReadOutcome OpenProject(const std::string& fileName, int format);

// The text of a real in the project data and stage files, and the one rule
// the cells follow too: general format, 8 significant digits, ".", plain
// notation from 0.0001 up to below 100000000. A value that is not finite is
// never written as a number: it raises its arithmetic error. One within the
// last eight-digit step below the largest long double is written as the
// largest text that reads back, 1.1897314E4932; one below the smallest
// that reads back, 3.3621032E-4932 (the reader takes less as 0), as 0.
std::string FloatText(long double value);
// The same written at out, which has room for kFloatTextSize characters;
// returns the end of the text.
inline constexpr std::size_t kFloatTextSize = 32;
char* FloatTextTo(char* out, long double value);

// The title as one line of the project data file: every control character
// (a line break above all) becomes a blank.
std::string TitleLine(const std::string& title);
