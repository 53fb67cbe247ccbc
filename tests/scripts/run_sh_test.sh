#!/usr/bin/env bash
# run.sh starts the program in the folder it was started from, so a project
# named by a relative path is the one the user meant. Set-up and build are
# stood in for: a copy of run.sh in a scratch repository whose deps script
# does nothing and whose cmake makes a program that reports its folder and
# arguments.
set -euo pipefail
source_script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/repo/scripts" "$scratch/bin" "$scratch/user/walls"
cp "$source_script" "$scratch/repo/run.sh"
: > "$scratch/repo/scripts/deps.sh"
cat > "$scratch/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
mkdir -p build/release/src/app
printf '#!/usr/bin/env bash\necho "$PWD|$*"\n' > build/release/src/app/Korven2012
chmod +x build/release/src/app/Korven2012
FAKE
chmod +x "$scratch/bin/cmake"
cd "$scratch/user"
got=$(PATH="$scratch/bin:$PATH" bash ../repo/run.sh "walls/north wall.kv4d")
expected="$scratch/user|walls/north wall.kv4d"
if [ "$got" != "$expected" ]; then
  echo "expected: $expected"
  echo "got:      $got"
  exit 1
fi
